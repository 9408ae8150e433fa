// The research view's search form: type, query with lemma suggestions, book and advanced filters.
import { useState, type FormEvent, type ReactNode } from "react";
import { useLatestLoad } from "../useLatestLoad";
import { count } from "./explorerRules";
import type { ResearchParameters } from "./researchAddress";
import type { ResearchFiles, ResearchManifest } from "./researchFiles";
import type { SearchMode } from "./researchSearch";
import { MODE_LABELS, QUERY_PLACEHOLDERS, RESEARCH_TEXTS } from "./researchTexts";
import { compareSourceBooks, sourceBookName } from "./septuagintBooks";

export type FormValues = Omit<ResearchParameters, "verse" | "token" | "from" | "page">;

const SUGGESTIONS = 60;

/** The part-of-speech tags of a book, or of every book, sorted. */
export function positionTags(manifest: ResearchManifest, book: string): string[] {
  const books = manifest.books.filter((entry) => book === "" || entry.id === book);
  return [...new Set(books.flatMap((entry) => entry.positions ?? []))].sort();
}

function LemmaSuggestions({ research, query }: { research: ResearchFiles; query: string }): ReactNode {
  const index = useLatestLoad(() => research.lemmaIndex(), "index");
  if (index.status !== "ready") return null;
  const wanted = query.normalize("NFC");
  const entries = index.value.filter((entry) => entry.lxx !== null && entry.lemma.normalize("NFC").includes(wanted)).slice(0, SUGGESTIONS);
  return (
    <datalist id="septuagint-lemmas">
      {entries.map((entry) => (
        <option key={entry.lemma} value={entry.lemma} label={`${count(entry.lxx?.count ?? 0)} source tokens`} />
      ))}
    </datalist>
  );
}

export function ResearchForm({
  initial,
  manifest,
  research,
  onSubmit,
}: {
  initial: FormValues;
  manifest: ResearchManifest;
  research: ResearchFiles;
  onSubmit: (values: FormValues) => void;
}): ReactNode {
  const [values, setValues] = useState(initial);
  const set = (change: Partial<FormValues>) => setValues((current) => ({ ...current, ...change }));
  const filtered = values.pos !== "" || values.form.trim() !== "" || values.only;
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onSubmit(values);
  };
  const books = [...manifest.books].sort((a, b) => compareSourceBooks(a.id, b.id));
  return (
    <form className="research-form" onSubmit={submit}>
      <label>
        {RESEARCH_TEXTS.searchType}{" "}
        <select value={values.mode} onChange={(event) => set({ mode: event.target.value as SearchMode, q: "" })}>
          {(Object.keys(MODE_LABELS) as SearchMode[]).map((mode) => (
            <option key={mode} value={mode}>
              {MODE_LABELS[mode]}
            </option>
          ))}
        </select>
      </label>
      <label>
        {RESEARCH_TEXTS.query}{" "}
        <input
          type="search"
          lang="grc"
          maxLength={200}
          value={values.q}
          disabled={values.mode === "morphology"}
          placeholder={QUERY_PLACEHOLDERS[values.mode]}
          {...(values.mode === "lemma" ? { list: "septuagint-lemmas" } : {})}
          onChange={(event) => set({ q: event.target.value })}
        />
      </label>
      {values.mode === "lemma" && <LemmaSuggestions research={research} query={values.q} />}
      <label>
        {RESEARCH_TEXTS.book}{" "}
        <select value={values.book} onChange={(event) => set({ book: event.target.value, pos: "" })}>
          <option value="">{RESEARCH_TEXTS.allBooks}</option>
          {books.map((book) => (
            <option key={book.id} value={book.id}>{`${sourceBookName(book.id, book.name)} (${count(book.verses)})`}</option>
          ))}
        </select>
      </label>
      <details className="research-advanced" open={initial.mode === "morphology" || values.mode === "morphology" || filtered}>
        <summary>{`${RESEARCH_TEXTS.advanced}${filtered ? " · active" : ""}`}</summary>
        <label>
          {RESEARCH_TEXTS.pos}{" "}
          <select value={values.pos} onChange={(event) => set({ pos: event.target.value })}>
            <option value="">{RESEARCH_TEXTS.anyPos}</option>
            {positionTags(manifest, values.book).map((tag) => (
              <option key={tag} value={tag}>
                {tag}
              </option>
            ))}
          </select>
        </label>
        <label>
          {RESEARCH_TEXTS.form}{" "}
          <input type="text" value={values.form} placeholder={RESEARCH_TEXTS.formPlaceholder} onChange={(event) => set({ form: event.target.value })} />
        </label>
        {values.mode === "text" && (
          <label>
            <input type="checkbox" checked={values.fold} onChange={(event) => set({ fold: event.target.checked })} />
            {RESEARCH_TEXTS.fold}
          </label>
        )}
        <label>
          <input type="checkbox" checked={values.only} onChange={(event) => set({ only: event.target.checked })} />
          {RESEARCH_TEXTS.only}
        </label>
        <p className="research-help">{RESEARCH_TEXTS.onlyHelp}</p>
      </details>
      <button type="submit">{RESEARCH_TEXTS.submit}</button>
    </form>
  );
}
