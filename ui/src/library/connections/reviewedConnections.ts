// The seam to reviewed connection classifications. The reviewed-connections subsystem installs an
// implementation; until then, or when this build lacks either reviewed file, the layer is not
// installed and every connection stays an unclassified publisher reference.
import type { ComponentType } from "react";
import { hasRelease, releaseProfile, type ReleaseProfile } from "../../content/releaseProfile";
import type { ReferenceRange } from "../../scripture/references";
import type { ConnectionRecord } from "./connectionRecords";
import type { ReviewedKind } from "./connectionPairs";
import type { ReviewedRecord } from "../reviewed/reviewedRecords";

export const REVIEWED_NOT_INSTALLED = "Reviewed connection classifications are not installed in this build.";
export const REVIEWED_FAILED = "Reviewed labels could not be loaded. Publisher references remain available.";
export const REVIEWED_NONE =
  "No classifications have been approved for publication yet. Publisher links remain available under All publisher references.";

export const REVIEWED_RELEASES = ["reviewed-labels-2026-10-07-v1", "reviewed-connections-2026-10-07-v2"];

/** What a reviewed record gives one connection. */
export interface ReviewedClassification {
  readonly kind: ReviewedKind;
  /** The reviewed quotation selection, when the record has one. */
  readonly display?: { readonly newTestament: readonly ReferenceRange[]; readonly oldTestament: readonly ReferenceRange[] };
}

/** The reviewed records in use. */
export interface ReviewedRecords {
  readonly count: number;
  classification(connectionId: string): ReviewedClassification | undefined;
  /** Every record in use that lists the connection, in order. */
  listing(connectionId: string): readonly ReviewedRecord[];
}

export type ReviewedLayer =
  | { readonly status: "not-installed" }
  | { readonly status: "loading" }
  | { readonly status: "failed" }
  | { readonly status: "loaded"; readonly records: ReviewedRecords };

export interface ReviewedConnections {
  /** The records of this build; rejects when they cannot be loaded. */
  load(signal: AbortSignal): Promise<ReviewedRecords>;
  /** The reviewed evidence drawn under a selected connection. */
  readonly Evidence?: ComponentType<{ readonly connection: ConnectionRecord; readonly records: ReviewedRecords }>;
}

let installed: ReviewedConnections | null = null;

/** Called once by the reviewed-connections subsystem when it is part of the build. */
export function installReviewedConnections(implementation: ReviewedConnections): void {
  installed = implementation;
}

/** The reviewed layer usable with `profile`'s content, or null when it is not installed. */
export function reviewedConnections(profile: ReleaseProfile = releaseProfile): ReviewedConnections | null {
  const packaged = REVIEWED_RELEASES.every((releaseId) => hasRelease("connections", releaseId, profile));
  return installed !== null && packaged ? installed : null;
}

export const NO_RECORDS_CLASSIFY = (): undefined => undefined;

/** The classification lookup of a layer: only loaded records classify. */
export function classifier(layer: ReviewedLayer): (connectionId: string) => ReviewedClassification | undefined {
  return layer.status === "loaded" ? (id) => layer.records.classification(id) : NO_RECORDS_CLASSIFY;
}
