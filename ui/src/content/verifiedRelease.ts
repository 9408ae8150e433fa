import { ContentError } from "./contentError";
import { isSha256Hex } from "./sha256";
import type { FamilyMessages } from "./loadDocument";
import type { ReleaseLoader, ReleaseLoadOptions } from "./releaseLoader";

export interface VerifiedReleaseConfig<E> {
  readonly loader: ReleaseLoader;
  /** The release's manifest or index, relative to the release directory. */
  readonly entryPath: string;
  /** The pinned digest of that file; absent when the packaged content does not hold the release. */
  readonly entrySha256: string | undefined;
  /** Checks the verified entry file and returns it with the digest it lists for each path. */
  readonly readEntry: (document: unknown) => { readonly entry: E; readonly files: ReadonlyMap<string, string> };
  /** Shown when a file is not listed by the entry file or the pinned digest is missing. */
  readonly integrityMessage: string;
  /** The entry file's own wording, when the family words it apart from its other files. */
  readonly entryMessages?: FamilyMessages;
  /** Ask for the entry file past the web view's HTTP cache. */
  readonly entryBypassHttpCache?: boolean;
}

/**
 * Chain of trust of a digest-verified family: the entry file is verified against the pinned
 * digest, every further file against the digest the verified entry lists for its path. A path
 * the entry does not list is never requested.
 */
export class VerifiedRelease<E> {
  constructor(private readonly config: VerifiedReleaseConfig<E>) {}

  async entry(): Promise<E> {
    return (await this.verifiedEntry()).entry;
  }

  async load<T>(relativePath: string, check: (document: unknown) => T, signal?: AbortSignal): Promise<T> {
    return this.loadListed(relativePath, check, signal ? { signal } : {});
  }

  /** A file read and verified now and not kept by the loader (its caller keeps its own cache). */
  async loadOnce<T>(relativePath: string, check: (document: unknown) => T): Promise<T> {
    return this.loadListed(relativePath, check, { keep: false });
  }

  private async loadListed<T>(relativePath: string, check: (document: unknown) => T, options: ReleaseLoadOptions): Promise<T> {
    const { files } = await this.verifiedEntry();
    const expectedSha256 = files.get(relativePath);
    if (!isSha256Hex(expectedSha256)) throw new ContentError(this.config.integrityMessage);
    return this.config.loader.load(relativePath, check, { ...options, expectedSha256 });
  }

  private verifiedEntry(): Promise<{ entry: E; files: ReadonlyMap<string, string> }> {
    const { loader, entryPath, entrySha256, readEntry, integrityMessage, entryMessages, entryBypassHttpCache } = this.config;
    if (!isSha256Hex(entrySha256)) return Promise.reject(new ContentError(integrityMessage));
    // The loader's pending-result cache shares the entry file and forgets a failed load.
    return loader.load(entryPath, readEntry, {
      expectedSha256: entrySha256,
      ...(entryMessages ? { messages: entryMessages } : {}),
      ...(entryBypassHttpCache ? { bypassHttpCache: true } : {}),
    });
  }
}
