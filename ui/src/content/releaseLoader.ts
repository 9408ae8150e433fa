import { contentPath } from "./contentPath";
import type { ContentFetch, FamilyMessages } from "./loadDocument";
import { loadDocument } from "./loadDocument";
import { PendingCache } from "./pendingCache";

export interface ReleaseLoaderConfig {
  /** Family folder below the content root, e.g. "corpus" or "library/reference". */
  readonly root: string;
  /** The pinned release identifier (a literal constant of the family's module). */
  readonly releaseId: string;
  readonly messages: FamilyMessages;
  readonly fetch?: ContentFetch;
}

export interface ReleaseLoadOptions {
  readonly expectedSha256?: string;
  /** A cancellable load belongs to the view that asked and is never shared. */
  readonly signal?: AbortSignal;
  readonly bypassHttpCache?: boolean;
  /** Replaces the family's messages for this file (an entry file worded apart). */
  readonly messages?: FamilyMessages;
  /** False: a one-off load, neither shared nor kept (a caller that keeps its own cache). */
  readonly keep?: boolean;
}

/**
 * Loads files of one pinned release. Each file (path plus expected digest) is requested and
 * checked at most once per loader; failures are forgotten so a retry reads again.
 */
export class ReleaseLoader {
  private readonly cache = new PendingCache<unknown>();

  constructor(readonly config: ReleaseLoaderConfig) {}

  get releaseId(): string {
    return this.config.releaseId;
  }

  /** The absolute store path of a file of this release. */
  path(relativePath: string): string {
    return contentPath(this.config.root, this.config.releaseId, relativePath);
  }

  load<T>(relativePath: string, check: (document: unknown) => T, options: ReleaseLoadOptions = {}): Promise<T> {
    let path: string;
    try {
      path = this.path(relativePath);
    } catch (error) {
      return Promise.reject(error);
    }
    const run = () =>
      loadDocument(path, {
        messages: options.messages ?? this.config.messages,
        check,
        ...(options.expectedSha256 === undefined ? {} : { expectedSha256: options.expectedSha256 }),
        ...(options.signal ? { signal: options.signal } : {}),
        ...(options.bypassHttpCache ? { bypassHttpCache: true } : {}),
        ...(this.config.fetch ? { fetch: this.config.fetch } : {}),
      });
    if (options.signal || options.keep === false) return run();
    const key = options.expectedSha256 === undefined ? relativePath : `${relativePath}#${options.expectedSha256}`;
    return this.cache.get(key, run) as Promise<T>;
  }
}
