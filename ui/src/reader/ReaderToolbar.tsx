// The toolbar: chapter steps and the passage popover, the edition picker, "Search within" in the
// search view, and the input that goes to a passage or searches.
import { useId, type ReactNode } from "react";
import { EncyclopediaHeadingMatches } from "../reference/encyclopedias/EncyclopediaHeadingMatches";
import { BOOKS, isOldTestament } from "../scripture/canon";
import { pickerGroups } from "../scripture/editionPicker";
import { navigate } from "./navigation";
import { PassagePopover } from "./PassagePopover";
import type { ReaderWorkspaceState } from "./useReaderWorkspace";

function currentChapter(reader: ReaderWorkspaceState): { book: string; chapter: number } {
  const first = reader.loaded.plan?.ranges[0]?.start;
  if (!first) return { book: "JHN", chapter: 1 };
  const [book = "JHN", chapter = "1"] = first.split(".");
  return { book, chapter: Number(chapter) };
}

function StepButton({ label, symbol, address }: { label: string; symbol: string; address: string | null }): ReactNode {
  return (
    <button type="button" className="step" aria-label={label} title={label} disabled={address === null} onClick={() => address && navigate(address)}>
      {symbol}
    </button>
  );
}

export function ReaderToolbar({ reader }: { reader: ReaderWorkspaceState }): ReactNode {
  const { loaded, steps } = reader;
  const inSearch = loaded.view.kind === "search";
  const ranges = loaded.plan?.ranges ?? [];
  const whollyNewTestament = ranges.every((range) => !isOldTestament(range.start.slice(0, 3)) && !isOldTestament(range.end.slice(0, 3)));
  const groups = pickerGroups({ inSearch, whollyNewTestament });
  const place = currentChapter(reader);
  const editionId = useId();
  const withinId = useId();
  return (
    <section className="reader-toolbar" aria-label="Reading tools">
      <div className="toolbar-inner">
        {!inSearch && (
          <div className="chapter-nav">
            <StepButton label="Previous chapter" symbol="←" address={steps.previous} />
            <span className="toolbar-label" aria-hidden="true">
              Passage
            </span>
            <PassagePopover book={place.book} chapter={place.chapter} recent={reader.recent} onGo={reader.goToChapter} />
            <StepButton label="Next chapter" symbol="→" address={steps.next} />
          </div>
        )}
        <div className="edition-picker">
          <label className="sr-only" htmlFor={editionId}>
            Edition
          </label>
          <select id={editionId} value={loaded.address.translation} onChange={(event) => reader.switchEdition(event.target.value)}>
            {groups.map((group) => (
              <optgroup key={group.label} label={group.label}>
                {group.options.map((option) => (
                  <option key={option.value} value={option.value}>
                    {option.label}
                  </option>
                ))}
              </optgroup>
            ))}
          </select>
        </div>
        {inSearch && (
          <div className="search-within">
            <label htmlFor={withinId}>Search within</label>
            <select id={withinId} value={loaded.address.book} onChange={(event) => reader.searchWithin(event.target.value)}>
              <option value="">All 66 books</option>
              <option value="OT">Old Testament</option>
              <option value="NT">New Testament</option>
              {BOOKS.map((book) => (
                <option key={book.code} value={book.code}>
                  {book.name}
                </option>
              ))}
            </select>
          </div>
        )}
        <form
          className="go-form"
          role="search"
          onSubmit={(event) => {
            event.preventDefault();
            reader.submitInput();
          }}
        >
          <label>
            <span className="sr-only">Go to a passage or search Scripture</span>
            <input
              type="search"
              value={reader.input}
              placeholder="Genesis 1:1 or grace"
              aria-label="Go to a passage or search Scripture"
              onChange={(event) => reader.setInput(event.target.value)}
            />
          </label>
          <button type="submit" className="primary">
            Go
          </button>
        </form>
        <EncyclopediaHeadingMatches terms={[reader.input]} mode="prefix" />
      </div>
    </section>
  );
}

