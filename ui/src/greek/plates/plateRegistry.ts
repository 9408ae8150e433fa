// The plate registries of the approved manuscript image releases, and the checks each must pass
// before any of its plates is shown.
import { ContentError } from "../../content/contentError";

/** Release order: the base release first, then its supplements. */
export const PLATE_RELEASES = [
  "csntm-2026-09-12-v1",
  "csntm-sinaiticus-2026-09-12-v2",
  "csntm-sinaiticus-expansion-2026-09-13-v2",
  "csntm-sinaiticus-additions-2026-10-11-v2",
] as const;

export const PLATES_ROOT = "visuals";
export const PLATES_LOAD_FAILED = "Manuscript evidence could not be loaded.";
export const PLATES_INVALID = "Manuscript evidence release is invalid.";
export const PLATES_NOT_INSTALLED = "Manuscript evidence is not installed in this build. The reviewed explanation remains available.";

export const plateRegistryKey = (releaseId: string): string => `${PLATES_ROOT}/${releaseId}`;

export interface PlateImage {
  readonly asset: string;
  readonly width: number;
  readonly height: number;
  readonly sourceImageId: string;
  readonly sourceImageName: string;
  readonly alt: string;
}

export interface Manuscript {
  readonly name: string;
  readonly gregoryAland: string;
  readonly date: string;
  readonly holdingInstitution: string;
  readonly shelfmark: string;
  readonly locator: string;
  readonly imageType: string;
}

export interface Plate {
  readonly title: string;
  readonly passage: string;
  readonly manuscript: Manuscript;
  readonly images: readonly PlateImage[];
  readonly caption: string;
  readonly demonstrates: string;
  readonly doesNotEstablish: string;
  readonly credit: string;
  readonly reuseStatement: string;
  readonly sourceUrl: string;
  readonly transcriptionUrl?: string;
}

export interface PlateRegistry {
  readonly releaseId: string;
  /** Plates by reviewed unit id. */
  readonly plates: Readonly<Record<string, readonly Plate[]>>;
}

const isObject = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);

// Image files stay inside their own release's assets folder.
const ASSET_NAME = /^[A-Za-z0-9_][A-Za-z0-9_.,()~+-]*$/;
const ownAsset = (asset: unknown, releaseId: string): boolean => {
  const prefix = `/${PLATES_ROOT}/${releaseId}/assets/`;
  if (typeof asset !== "string" || !asset.startsWith(prefix)) return false;
  return ASSET_NAME.test(asset.slice(prefix.length));
};
const imagesStayInRelease = (entry: unknown, releaseId: string): boolean =>
  (Array.isArray(entry) ? entry : [entry]).every(
    (plate) => isObject(plate) && Array.isArray(plate.images) && plate.images.every((image) => isObject(image) && ownAsset(image.asset, releaseId)),
  );

/** The registry of `releaseId` when its identity and approval hold, else the invalid-release error. */
export function checkPlateRegistry(document: unknown, releaseId: string, expectedDigest: string | undefined): PlateRegistry {
  const valid =
    isObject(document) &&
    document.schemaVersion === 1 &&
    document.releaseId === releaseId &&
    document.status === "approved" &&
    isObject(document.editorialReview) &&
    document.editorialReview.status === "approved" &&
    expectedDigest !== undefined &&
    document.editorialReview.candidateSha256 === expectedDigest &&
    isObject(document.plates) &&
    Object.values(document.plates).every((entry) => imagesStayInRelease(entry, releaseId));
  if (!valid) throw new ContentError(PLATES_INVALID);
  const plates: Record<string, readonly Plate[]> = {};
  for (const [unitId, entry] of Object.entries(document.plates as Record<string, unknown>)) {
    plates[unitId] = (Array.isArray(entry) ? entry : [entry]) as Plate[];
  }
  return { releaseId, plates };
}
