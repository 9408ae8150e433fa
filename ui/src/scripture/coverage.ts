// The coverage vocabulary: whether and where a verse of the grid exists in an edition.

export const DATA_STATES = ["available", "unavailable"] as const;
export type DataState = (typeof DATA_STATES)[number];

export const TEXT_STATES = ["present", "absent", "bracketed", "relocated", "unknown"] as const;
export type TextState = (typeof TEXT_STATES)[number];

export const MAPPING_TYPES = ["exact", "join", "split", "relocated", "renumbered"] as const;
export type MappingType = (typeof MAPPING_TYPES)[number];
