// The selection row: study packet, the selected passage, the verse picker, clearing and copying.
import { useId, useState, type ReactNode } from "react";
import { bookByCode } from "../scripture/canon";
import { findEdition } from "../scripture/catalog";
import { displayPassage, parseReference, type ReferenceRange } from "../scripture/references";
import { packetAddress } from "./readerAddress";
import { Popover } from "./Popover";
import { AppLink } from "../shell/AppLink";
import { chooseFrom, chooseThrough, openVersePick, verseNumbers, type VersePick } from "./versePicker";

export interface SelectionRowProps {
  ranges: readonly ReferenceRange[];
  selectionAsked: boolean;
  editionId: string;
  copyStatus: string;
  onApply: (from: number, through: number) => void;
  onClear: () => void;
  onCopy: () => void;
}

function VersePicker({ ranges, selectionAsked, onApply }: Pick<SelectionRowProps, "ranges" | "selectionAsked" | "onApply">): ReactNode {
  const first = ranges[0]!;
  const start = parseReference(first.start);
  const end = parseReference(first.end);
  const verseCount = bookByCode(start.book.code)?.verses[start.chapter - 1] ?? 1;
  const initial = () =>
    openVersePick(
      selectionAsked
        ? {
            start: { book: start.book.code, chapter: start.chapter, verse: start.verse },
            end: { book: end.book.code, chapter: end.chapter, verse: end.verse },
          }
        : null,
      verseCount,
    );
  const [pick, setPick] = useState<VersePick>(initial);
  const fromId = useId();
  const throughId = useId();
  return (
    <Popover
      className="verse-picker"
      label={selectionAsked ? "Edit selection" : "Select verses"}
      panelLabel={`Select verses in ${start.book.name} ${start.chapter}`}
      onOpen={() => setPick(initial())}
    >
      {(close) => (
        <form
          onSubmit={(event) => {
            event.preventDefault();
            onApply(pick.from, pick.through);
          }}
        >
          <h2 className="popover-title">{`Select verses in ${start.book.name} ${start.chapter}`}</h2>
          <label htmlFor={fromId}>From verse</label>
          <select id={fromId} value={pick.from} onChange={(event) => setPick(chooseFrom(pick, Number(event.target.value)))}>
              {verseNumbers(1, verseCount).map((verse) => (
                <option key={verse}>{verse}</option>
              ))}
            </select>
          <label htmlFor={throughId}>Through verse</label>
          <select id={throughId} value={pick.through} onChange={(event) => setPick(chooseThrough(pick, Number(event.target.value)))}>
              {verseNumbers(pick.from, verseCount).map((verse) => (
                <option key={verse}>{verse}</option>
              ))}
            </select>
          <div className="form-actions">
            <button type="submit" className="primary">
              Apply selection
            </button>
            <button type="button" onClick={close}>
              Cancel
            </button>
          </div>
        </form>
      )}
    </Popover>
  );
}

export function SelectionRow(props: SelectionRowProps): ReactNode {
  const { ranges, selectionAsked, editionId } = props;
  if (ranges.length === 0) return null;
  const packetEdition = findEdition(editionId) ? editionId : "BSB";
  return (
    <div className="selection-row">
      <AppLink className="tool" href={packetAddress(ranges, packetEdition)}>
        Create study packet
      </AppLink>
      {selectionAsked && (
        <p className="selected-passage">
          Selected: <strong>{displayPassage(ranges)}</strong>
        </p>
      )}
      <VersePicker ranges={ranges} selectionAsked={selectionAsked} onApply={props.onApply} />
      {selectionAsked && (
        <>
          <button type="button" onClick={props.onClear}>
            Clear selection
          </button>
          <button type="button" onClick={props.onCopy}>
            Copy selection
          </button>
          <p className="copy-status" role="status">
            {props.copyStatus}
          </p>
        </>
      )}
    </div>
  );
}
