// The reference-integration release: `runtime.json` verified against the pinned digest and held
// for the run, every other file verified against the digest `runtime.json` lists for its path.
import { ContentError } from "../../content/contentError";
import { asRecord } from "../../content/documentChecks";
import type { ContentFetch } from "../../content/loadDocument";
import { ReleaseLoader } from "../../content/releaseLoader";
import { pinnedDigest, releaseProfile, type ReleaseProfile } from "../../content/releaseProfile";
import { isSha256Hex } from "../../content/sha256";
import { VerifiedRelease } from "../../content/verifiedRelease";

export const REFERENCE_ROOT = "library/reference";
export const REFERENCE_RELEASE_ID = "reference-integration-2026-10-19-v3";
export const RUNTIME_PATH = `/${REFERENCE_ROOT}/${REFERENCE_RELEASE_ID}/runtime.json`;

export const REFERENCE_MESSAGES = {
  load: "Reference annotations could not be loaded. Please retry.",
  integrity: "Reference annotations do not match this release. Please reload.",
  unavailable: "This reference annotation is unavailable.",
  otherSource: "These annotations belong to a different source text.",
} as const;

interface RuntimeIndex {
  /** Path below the release directory -> SHA-256 of the file. */
  readonly files: ReadonlyMap<string, string>;
}

function readRuntime(document: unknown): { entry: RuntimeIndex; files: ReadonlyMap<string, string> } {
  const runtime = asRecord(document, REFERENCE_MESSAGES.integrity);
  if (runtime.schemaVersion !== 1 || runtime.releaseId !== REFERENCE_RELEASE_ID) throw new ContentError(REFERENCE_MESSAGES.integrity);
  const listed = asRecord(runtime.files, REFERENCE_MESSAGES.integrity);
  const files = new Map<string, string>();
  for (const [path, digest] of Object.entries(listed)) {
    if (!isSha256Hex(digest)) throw new ContentError(REFERENCE_MESSAGES.integrity);
    files.set(path, digest);
  }
  return { entry: { files }, files };
}

export interface ReferenceRelease {
  /** Whether this build pins the release; without it nothing is requested. */
  readonly installed: boolean;
  /** Whether `runtime.json` lists the path (loads it once for the run). */
  lists(path: string): Promise<boolean>;
  /** A file of the release, verified against `runtime.json`; never cached, cancellable. */
  load<T>(path: string, check: (document: unknown) => T, signal?: AbortSignal): Promise<T>;
}

export interface ReferenceReleaseOptions {
  readonly fetch?: ContentFetch;
  readonly profile?: ReleaseProfile;
}

export function createReferenceRelease(options: ReferenceReleaseOptions = {}): ReferenceRelease {
  const runtimeSha256 = pinnedDigest(RUNTIME_PATH, options.profile ?? releaseProfile);
  const loader = new ReleaseLoader({
    root: REFERENCE_ROOT,
    releaseId: REFERENCE_RELEASE_ID,
    messages: { load: REFERENCE_MESSAGES.load, integrity: REFERENCE_MESSAGES.integrity },
    ...(options.fetch ? { fetch: options.fetch } : {}),
  });
  const release = new VerifiedRelease<RuntimeIndex>({
    loader,
    entryPath: "runtime.json",
    entrySha256: runtimeSha256,
    readEntry: readRuntime,
    integrityMessage: REFERENCE_MESSAGES.unavailable,
  });
  return {
    installed: runtimeSha256 !== undefined,
    async lists(path) {
      return (await release.entry()).files.has(path);
    },
    load(path, check, signal) {
      // A load with its own signal is never shared, so only runtime.json stays held for the run.
      return release.load(path, check, signal ?? new AbortController().signal);
    },
  };
}

let runRelease: ReferenceRelease | undefined;

/** The run's release, over the packaged content. */
export function referenceRelease(): ReferenceRelease {
  runRelease ??= createReferenceRelease();
  return runRelease;
}
