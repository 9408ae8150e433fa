// The encyclopedia catalog as the background panel reads it: each work's title and year and its
// entries' labels. The encyclopedia family installs its full-catalog loader here at start.
export interface BackgroundCatalog {
  readonly works: ReadonlyArray<{
    readonly id: string;
    readonly title: string;
    readonly year: string;
    readonly entries: ReadonlyArray<{ readonly id: string; readonly label: string }>;
  }>;
}

export type BackgroundCatalogLoader = (signal: AbortSignal) => Promise<BackgroundCatalog>;

let installed: BackgroundCatalogLoader | null = null;

export function installBackgroundCatalog(load: BackgroundCatalogLoader): void {
  installed = load;
}

/** The installed loader; null while the build has no encyclopedia catalog. */
export function backgroundCatalog(): BackgroundCatalogLoader | null {
  return installed;
}
