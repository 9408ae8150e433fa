// Loading of the Compare editions and publisher-note modes: every compared edition's passage,
// notes and separate alternatives at once, the Septuagint group for an Old Testament passage,
// and the reviewed units of the passage with the selection the address asks for.
import { loadDocument, type ContentFetch } from "../../content/loadDocument";
import { hasFile, hasRelease, releaseProfile, type ReleaseProfile } from "../../content/releaseProfile";
import { bookByCode } from "../../scripture/canon";
import { findEdition, oldTestamentRecord } from "../../scripture/catalog";
import type { ChapterFile, ChapterNote } from "../../scripture/chapterData";
import { editionProvider } from "../../scripture/editionProviders";
import type { Passage, PassageProvider } from "../../scripture/passageProvider";
import { displayReference, expandRange, type ReferenceRange } from "../../scripture/references";
import type { PanelMode } from "../../reader/readerAddress";
import type { AnalysisSegment } from "../greekToken";
import { comparisonEditions, SEPTUAGINT_PSEUDO_EDITION, type ComparedEdition } from "../panel/editionChoice";
import { touchesOldTestament } from "../panel/studyPanelRules";
import { septuagintAnalysis } from "../septuagintAnalysis";
import { readUnitsFile, UNIT_MESSAGES, UNITS_PATH, type ReviewedUnit } from "./reviewedUnits";
import { firstSection, relatedUnitsOf, selectUnits, unitsOfPassage, type ComparisonSection, type UnitSelection } from "./unitRules";

export const EDITION_NOT_INSTALLED = "This edition is not installed in this build.";

export interface SeparateAlternative {
  readonly label: string;
  readonly text: string;
}

export type EditionReadings =
  | { readonly edition: ComparedEdition; readonly status: "not-installed" }
  | {
      readonly edition: ComparedEdition;
      readonly status: "loaded";
      readonly passage: Passage;
      readonly notes: readonly ChapterNote[];
      readonly alternatives: readonly SeparateAlternative[];
      /** Display references of the passage's verses absent from the edition's main text. */
      readonly absent: readonly string[];
      readonly bracketed: boolean;
    };

export type SeptuagintReadings = { readonly status: "loaded"; readonly segments: readonly AnalysisSegment[] } | { readonly status: "failed"; readonly message: string };

export type UnitsOfPassage =
  | { readonly status: "not-installed" }
  | {
      readonly status: "loaded";
      readonly selection: UnitSelection;
      /** Related units by the id of the shown unit naming them. */
      readonly related: ReadonlyMap<string, readonly ReviewedUnit[]>;
    };

export interface CompareData {
  readonly editions: readonly EditionReadings[];
  readonly septuagint: SeptuagintReadings | null;
  readonly units: UnitsOfPassage;
  readonly publisherStudy: boolean;
  readonly section: ComparisonSection;
}

export interface CompareLoadInput {
  readonly ranges: readonly ReferenceRange[];
  readonly mode: PanelMode;
  /** The address's query string (`unit`, `comparisonSection`). */
  readonly search: string;
}

export interface CompareLoadOptions {
  readonly profile?: ReleaseProfile;
  readonly provider?: (editionId: string) => PassageProvider;
  readonly fetch?: ContentFetch;
}

/** Whether the edition's release for the passage's Testament is packaged. */
function isInstalled(editionId: string, oldTestament: boolean, profile: ReleaseProfile): boolean {
  const releaseId = oldTestament ? oldTestamentRecord(editionId)?.releaseId : findEdition(editionId)?.releaseId;
  return releaseId !== undefined && hasRelease("corpus", releaseId, profile);
}

const runsText = (block: ChapterFile["blocks"][number]): string =>
  block.runs.map((run) => ("text" in run ? run.text : "")).join("");

/** The chapter's alternatives sourced in the passage, then its appended publisher alternatives. */
function separateAlternatives(chapters: readonly ChapterFile[], verses: ReadonlySet<string>): SeparateAlternative[] {
  const listed = chapters.flatMap((chapter) => (chapter.alternatives ?? []).filter((item) => verses.has(item.sourceRef)).map((item) => ({ label: item.label, text: item.text })));
  const appended = chapters.flatMap((chapter) =>
    chapter.blocks
      .filter((block) => block.role === "publisher-alternative")
      .map((block) => ({ label: `Appended source material · ${bookByCode(chapter.book)?.name ?? chapter.book} ${chapter.chapter}`, text: runsText(block) })),
  );
  return [...listed, ...appended];
}

async function editionReadings(edition: ComparedEdition, ranges: readonly ReferenceRange[], provider: PassageProvider, verses: ReadonlySet<string>): Promise<EditionReadings> {
  const [passage, chapters] = await Promise.all([provider.getPassage(ranges), provider.getReadingChapters(ranges)]);
  const noteIds = new Set(passage.coverage.flatMap((entry) => entry.publisherNoteIds));
  const notes = chapters.flatMap((chapter) => chapter.notes.filter((note) => noteIds.has(note.id)));
  const absent = passage.coverage.filter((entry) => entry.textState === "absent").map((entry) => displayReference(entry.anchor));
  const bracketed = passage.coverage.some((entry) => entry.textState === "bracketed");
  return { edition, status: "loaded", passage, notes, alternatives: separateAlternatives(chapters, verses), absent, bracketed };
}

async function septuagintReadings(ranges: readonly ReferenceRange[]): Promise<SeptuagintReadings> {
  try {
    return { status: "loaded", segments: await septuagintAnalysis().passageAnalysis(ranges) };
  } catch (error) {
    // The Septuagint group says why it is empty; the English editions stay usable.
    if (error instanceof Error) return { status: "failed", message: error.message };
    throw error;
  }
}

/** The unit file, read anew on every load. */
export function loadUnitsFile(options: CompareLoadOptions = {}): Promise<ReviewedUnit[]> {
  const profile = options.profile ?? releaseProfile;
  return loadDocument(UNITS_PATH, {
    messages: { load: UNIT_MESSAGES.load },
    check: (document) => readUnitsFile(document, profile),
    bypassHttpCache: true,
    ...(options.fetch ? { fetch: options.fetch } : {}),
  });
}

async function passageUnits(input: CompareLoadInput, options: CompareLoadOptions): Promise<UnitsOfPassage> {
  if (!hasFile(UNITS_PATH.slice(1), options.profile ?? releaseProfile)) return { status: "not-installed" };
  const all = await loadUnitsFile(options);
  const params = new URLSearchParams(input.search);
  const selection = selectUnits(unitsOfPassage(all, input.ranges), params.get("unit"), input.mode);
  const related = new Map(selection.shown.map((unit) => [unit.id, relatedUnitsOf(unit, all)] as const));
  return { status: "loaded", selection, related };
}

export async function loadComparison(input: CompareLoadInput, options: CompareLoadOptions = {}): Promise<CompareData> {
  const profile = options.profile ?? releaseProfile;
  const provider = options.provider ?? editionProvider;
  const oldTestament = touchesOldTestament(input.ranges);
  const verses = new Set(input.ranges.flatMap(expandRange));
  const editions = comparisonEditions(input.ranges).filter((edition) => edition.id !== SEPTUAGINT_PSEUDO_EDITION.id);
  const [readings, septuagint, units] = await Promise.all([
    Promise.all(
      editions.map((edition) =>
        isInstalled(edition.id, oldTestament, profile) ? editionReadings(edition, input.ranges, provider(edition.id), verses) : Promise.resolve<EditionReadings>({ edition, status: "not-installed" }),
      ),
    ),
    oldTestament ? septuagintReadings(input.ranges) : Promise.resolve(null),
    passageUnits(input, options),
  ]);
  const params = new URLSearchParams(input.search);
  const publisherStudy = units.status === "loaded" && units.selection.publisherStudy;
  const section = firstSection(input.mode, params.get("comparisonSection"), params.get("unit") !== null, publisherStudy);
  return { editions: readings, septuagint, units, publisherStudy, section };
}
