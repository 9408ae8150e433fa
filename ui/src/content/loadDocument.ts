import { ContentError } from "./contentError";
import { gunzip, isGzipPath } from "./gunzip";
import { isSha256Hex, sha256Hex } from "./sha256";

/** The request operation of the content store; the default is the web view's fetch. */
export type ContentFetch = (path: string, init: RequestInit) => Promise<Response>;

/** The sentences a family shows when a file cannot be read or does not match its digest. */
export interface FamilyMessages {
  /** Not a success status, or a body that is not the expected JSON. */
  readonly load: string;
  /** Digest mismatch; only digest-verified families have one. */
  readonly integrity?: string;
}

export interface LoadDocumentOptions<T> {
  readonly messages: FamilyMessages;
  /** Identity and completeness of the parsed document; throws the family's error, else returns it typed. */
  readonly check: (document: unknown) => T;
  /** For digest-verified families: 64 lower-case hexadecimal digits of the file's bytes. */
  readonly expectedSha256?: string;
  readonly signal?: AbortSignal;
  /** Ask past the web view's HTTP cache (families whose file may be re-read within a run). */
  readonly bypassHttpCache?: boolean;
  readonly fetch?: ContentFetch;
}

const defaultFetch: ContentFetch = (path, init) => fetch(path, init);

/**
 * The one loading discipline: request, status, digest (when expected), gunzip (".bin" files),
 * parse, then the family's identity and completeness check. A cancelled request rejects with the
 * signal's reason, which is not a user-facing failure.
 */
export async function loadDocument<T>(path: string, options: LoadDocumentOptions<T>): Promise<T> {
  const { messages, signal } = options;
  const response = await request(path, options);
  if (!response.ok) throw new ContentError(messages.load);

  const document =
    options.expectedSha256 === undefined && !isGzipPath(path)
      ? parseJson(await readBody(response, signal, messages, (r) => r.text()), messages)
      : await bytesJson(path, response, options.expectedSha256, messages, signal);
  signal?.throwIfAborted();
  return options.check(document);
}

async function request<T>(path: string, options: LoadDocumentOptions<T>): Promise<Response> {
  options.signal?.throwIfAborted();
  const init: RequestInit = {};
  if (options.signal) init.signal = options.signal;
  if (options.bypassHttpCache) init.cache = "no-store";
  try {
    return await (options.fetch ?? defaultFetch)(path, init);
  } catch (error) {
    options.signal?.throwIfAborted();
    throw new ContentError(options.messages.load, { cause: error });
  }
}

async function readBody<B>(
  response: Response,
  signal: AbortSignal | undefined,
  messages: FamilyMessages,
  read: (response: Response) => Promise<B>,
): Promise<B> {
  try {
    return await read(response);
  } catch (error) {
    signal?.throwIfAborted();
    throw new ContentError(messages.load, { cause: error });
  }
}

async function bytesJson(
  path: string,
  response: Response,
  expectedSha256: string | undefined,
  messages: FamilyMessages,
  signal: AbortSignal | undefined,
): Promise<unknown> {
  const integrity = messages.integrity ?? messages.load;
  // A malformed pinned digest can never match; refuse before reading anything.
  if (expectedSha256 !== undefined && !isSha256Hex(expectedSha256)) throw new ContentError(integrity);
  let bytes = await readBody(response, signal, messages, (r) => r.arrayBuffer());
  if (expectedSha256 !== undefined) {
    let digest: string;
    try {
      digest = await sha256Hex(bytes);
    } catch (error) {
      // Without the digest service (an insecure context) nothing can be verified, so nothing is shown.
      throw new ContentError(integrity, { cause: error });
    }
    if (digest !== expectedSha256) throw new ContentError(integrity);
  }
  if (isGzipPath(path)) {
    try {
      bytes = await gunzip(bytes);
    } catch (error) {
      signal?.throwIfAborted();
      throw new ContentError(messages.load, { cause: error });
    }
  }
  let text: string;
  try {
    text = new TextDecoder("utf-8", { fatal: true }).decode(bytes);
  } catch (error) {
    throw new ContentError(messages.load, { cause: error });
  }
  return parseJson(text, messages);
}

function parseJson(text: string, messages: FamilyMessages): unknown {
  try {
    return JSON.parse(text) as unknown;
  } catch (error) {
    throw new ContentError(messages.load, { cause: error });
  }
}
