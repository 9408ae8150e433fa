// Loading one reader address, as a plan the workspace carries out: the state drawn at once, what it
// changes beside (typed input, recent passages, scrolling) and the answer of the content it
// fetches. The answer never fails: every failure becomes the error state with its sentence.

import { isOldTestament } from "../scripture/canon";
import { editionRecord, oldTestamentRecord, type Edition } from "../scripture/catalog";
import { isChapterPackaged } from "../scripture/editionAvailability";
import { NOT_INSTALLED_EDITION } from "../scripture/editionMessages";
import { editionProvider } from "../scripture/editionProviders";
import type { PassageProvider } from "../scripture/passageProvider";
import { parseReference } from "../scripture/references";
import type { NewRecentEntry } from "../shell/storage";
import { freshLoad, sourceReaderEdition, type LoadedAddress, type PageLocation } from "./loadedAddress";
import { loadFailureMessage } from "./loadFailure";
import { readingPlan, type ReadingPlan } from "./readingPlan";
import type { SettleScroll } from "./useSettleStep";

/** Where loads take their Scripture from; tests give their own. */
export interface LoadSources {
  provider(editionId: string): Pick<PassageProvider, "searchText" | "getChapter" | "getReadingChapters">;
  isPackaged(editionId: string, book: string, chapter: number): boolean;
}

export const PACKAGED_SOURCES: LoadSources = { provider: editionProvider, isPackaged: isChapterPackaged };

/** The fetched content's part of the state, and what follows it. */
export interface LoadAnswer {
  patch: Partial<LoadedAddress>;
  settle: SettleScroll | null;
  clearInput: boolean;
}

export interface AddressLoad {
  /** The state drawn at once; final unless `answer` is given. */
  loaded: LoadedAddress;
  /** The typed input's text for a search address. */
  input: string | null;
  /** The entry the address adds to the recent passages. */
  recent: NewRecentEntry | null;
  /** The scroll step of a view that has nothing to fetch. */
  settle: SettleScroll | null;
  answer: Promise<LoadAnswer> | null;
}

const TOP: SettleScroll = { scroll: "top", y: 0, selectionStart: null };

function shown(loaded: LoadedAddress, extra: Partial<AddressLoad> = {}): AddressLoad {
  return { loaded: { ...loaded, loading: false }, input: null, recent: null, settle: null, answer: null, ...extra };
}

function answerOf<T>(pending: Promise<T>, done: (value: T) => LoadAnswer): Promise<LoadAnswer> {
  return pending.then(done, (error: unknown) => ({ patch: { error: loadFailureMessage(error) }, settle: null, clearInput: false }));
}

function readingSettle(plan: ReadingPlan, restoreY: number | null): SettleScroll {
  return {
    scroll: restoreY !== null ? "restore" : plan.selectionAsked ? "selection" : "top",
    y: restoreY ?? 0,
    selectionStart: plan.ranges[0]!.start,
  };
}

function plannedLoad(base: LoadedAddress, restoreY: number | null, sources: LoadSources): AddressLoad {
  const { address, search } = base;
  const sourceReader = sourceReaderEdition(address.translation);
  if (sourceReader !== null) return shown({ ...base, view: { kind: "source-reader", edition: sourceReader } });

  let edition: Edition;
  try {
    edition = editionRecord(address.translation);
  } catch (error) {
    return shown({ ...base, error: loadFailureMessage(error) });
  }
  const path = address.path;
  if (path.kind === "connections" || path.kind === "research") {
    return shown({ ...base, edition, view: { kind: path.kind === "connections" ? "catalog" : "research" } });
  }
  if (path.kind === "sources") return shown({ ...base, edition, view: { kind: "sources" } }, { settle: TOP });

  const provider = sources.provider(edition.editionId);
  if (path.kind === "search") {
    return {
      loaded: { ...base, edition, view: { kind: "search" } },
      input: address.q,
      recent: null,
      settle: null,
      answer: answerOf(provider.searchText(address.q, address.book, address.page), (searchResult) => ({
        patch: { searchResult },
        settle: TOP,
        clearInput: false,
      })),
    };
  }

  let plan: ReadingPlan;
  try {
    plan = readingPlan(address, search);
  } catch (error) {
    return shown({ ...base, edition, error: loadFailureMessage(error) });
  }
  const recent = address.panel === null ? { url: plan.recentUrl, label: plan.label, detail: edition.name } : null;
  const first = parseReference(plan.ranges[0]!.start);
  // An edition this build does not hold says so; a Greek edition's Old Testament gets the provider's refusal.
  const hasRelease = !isOldTestament(first.book.code) || oldTestamentRecord(edition.editionId) !== undefined;
  if (hasRelease && !sources.isPackaged(edition.editionId, first.book.code, first.chapter)) {
    return shown({ ...base, edition, plan, error: NOT_INSTALLED_EDITION }, { recent });
  }
  const chapters = plan.selectionAsked
    ? provider.getReadingChapters(plan.ranges)
    : provider.getChapter(first.book.code, first.chapter).then((chapter) => [chapter]);
  return {
    loaded: { ...base, edition, plan },
    input: null,
    recent,
    settle: null,
    answer: answerOf(chapters, (files) => ({ patch: { chapters: files }, settle: readingSettle(plan, restoreY), clearInput: true })),
  };
}

/** The plan for loading the page location; a fault while planning settles into the error state too. */
export function startAddressLoad(
  counter: number,
  location: PageLocation,
  restoreY: number | null,
  sources: LoadSources = PACKAGED_SOURCES,
): AddressLoad {
  const base = freshLoad(counter, location);
  try {
    return plannedLoad(base, restoreY, sources);
  } catch (error) {
    return shown({ ...base, error: loadFailureMessage(error) });
  }
}
