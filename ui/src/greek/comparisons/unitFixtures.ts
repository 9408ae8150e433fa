// Unit records as the file stores them, for tests: seven readings (all present unless changed).
import { EDITIONS } from "../../scripture/catalog";

export function unitRecord(id: string, extra: Record<string, unknown> = {}): Record<string, unknown> {
  return {
    id,
    title: `Unit ${id}`,
    ranges: [{ start: "JHN.5.3", end: "JHN.5.4" }],
    status: "approved",
    assignedReviewerId: "reviewer-1",
    contentType: "Calvenor commentary",
    author: "A. Writer",
    byline: "Calvenor",
    rights: "cleared",
    provenance: "Written for the tests.",
    readings: EDITIONS.map((edition) => ({
      editionId: edition.editionId,
      releaseId: edition.releaseId,
      state: "present",
      spans: [{ segmentId: "JHN.5.4", start: 0, end: 4, text: "Text" }],
    })),
    citations: EDITIONS.map((edition) => ({ editionId: edition.editionId, releaseId: edition.releaseId, sourceId: `${edition.editionId}:1`, url: "https://example.org/" })),
    attestations: [],
    significance: { sourceObservation: "They print it [S1].", interpretation: "**Read** it *so* [S1, C2]." },
    explanationSources: [
      { id: "S1", label: "First source", locator: "p. 1", url: "https://example.org/s1" },
      { id: "C2", label: "Second source", locator: "col. 2" },
    ],
    ...extra,
  };
}

export const unitsFile = (...units: Record<string, unknown>[]) => ({ schemaVersion: 1, units });
