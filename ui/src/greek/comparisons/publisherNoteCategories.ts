// Categories of the pinned publisher footnotes: a note is categorised only when its edition
// release, note id, anchor verse and exact body all match a pinned row. The bodies are the tree's
// own, taken into the release profile at build time; a pinned note the tree lacks has none.
import { releaseProfile, type ReleaseProfile } from "../../content/releaseProfile";
import { findEdition } from "../../scripture/catalog";
import pinned from "./pinnedPublisherNotes.json";

export interface PinnedNote {
  readonly editionId: string;
  readonly noteId: string;
  readonly anchor: string;
  readonly label: string;
  readonly about?: string;
}

export const PINNED_PUBLISHER_NOTES: readonly PinnedNote[] = pinned;

export interface NoteCategory {
  /** The display name of the category. */
  readonly name: string;
  readonly about?: string;
}

const DISPLAY_NAMES: Readonly<Record<string, string>> = {
  "Rendering alternative": "Translation wording",
  "Rendering note": "Translation wording",
  "Rendering alternative and textual note": "Translation wording and Greek textual differences",
  "Textual note": "Greek textual differences",
  "Rendering alternative and verse numbering": "Translation wording and verse numbering",
};

/** The name shown for a category label; a label not in the list is shown unchanged. */
export const categoryDisplayName = (label: string): string => DISPLAY_NAMES[label] ?? label;

/** Profile key of a pinned note's body. */
export const pinnedBodyKey = (releaseId: string, noteId: string): string => `${releaseId}/${noteId}`;

/** The category of a note of the release, or undefined when the note is not pinned in every respect. */
export function noteCategory(
  releaseId: string,
  note: { readonly id: string; readonly anchor: string; readonly body: string },
  profile: ReleaseProfile = releaseProfile,
): NoteCategory | undefined {
  const row = PINNED_PUBLISHER_NOTES.find((entry) => entry.noteId === note.id && findEdition(entry.editionId)?.releaseId === releaseId);
  if (row === undefined || row.anchor !== note.anchor) return undefined;
  if (profile.publisherNoteBodies?.[pinnedBodyKey(releaseId, note.id)] !== note.body) return undefined;
  const name = categoryDisplayName(row.label);
  return row.about === undefined ? { name } : { name, about: row.about };
}

export const NOTE_CATEGORY_TEXTS = {
  addedBy: "Note categories are added by Orlenta to describe the publisher’s footnotes.",
  about: "About this category: ",
} as const;
