// "Read the connected passages": status, display toggles, the panel's controls, the sides in
// English and the paired Greek comparison.
import { useMemo, type ReactNode, type Ref } from "react";
import { CONNECTION_TEXTS, DISPLAY_SOURCE_LABELS, type DisplaySource } from "./connectionTexts";
import type { DisplayMode, GreekView } from "./connectionAddress";
import { sidesFirstIn, type DisplaySide } from "./displaySides";
import { EnglishSides } from "./EnglishSides";
import { PairedGreek } from "./PairedGreek";

const MODE_LABELS: readonly [DisplayMode, string][] = [
  ["english", "English"],
  ["greek", "Greek"],
  ["both", "English and Greek"],
];

export interface ConnectedPassagesProps {
  readonly sides: readonly DisplaySide[];
  /** The Testament whose side is drawn first, or null to keep the given order. */
  readonly firstOld: boolean | null;
  /** The Testament whose side leads the Greek comparison. */
  readonly greekFirstOld: boolean;
  readonly source: DisplaySource;
  readonly readingEdition: string;
  readonly mode: DisplayMode;
  readonly onMode: (mode: DisplayMode) => void;
  readonly greekView: GreekView;
  readonly onGreekView?: (view: GreekView) => void;
  readonly contextAddress: (side: DisplaySide) => string;
  readonly onPassagesLoading: (loading: boolean) => void;
  readonly headingRef?: Ref<HTMLHeadingElement>;
  /** Swap and the details of the study panel. */
  readonly controls?: ReactNode;
}

export function ConnectedPassages(props: ConnectedPassagesProps): ReactNode {
  const { mode, readingEdition, firstOld } = props;
  const sides = useMemo(() => (firstOld === null ? props.sides : sidesFirstIn(props.sides, firstOld)), [props.sides, firstOld]);
  return (
    <section className="connected-passages">
      <h3 ref={props.headingRef} tabIndex={-1}>
        {CONNECTION_TEXTS.readHeading}
      </h3>
      <p role="status">{"Display: " + DISPLAY_SOURCE_LABELS[props.source] + " · " + readingEdition}</p>
      <div role="group" aria-label={CONNECTION_TEXTS.displayGroup} className="connection-toggles">
        {MODE_LABELS.map(([value, label]) => (
          <button key={value} type="button" aria-pressed={mode === value} onClick={() => props.onMode(value)}>
            {label}
          </button>
        ))}
      </div>
      {props.controls}
      <EnglishSides sides={sides} editionId={readingEdition} show={mode !== "greek"} contextAddress={props.contextAddress} onLoading={props.onPassagesLoading} />
      {mode !== "english" && <PairedGreek sides={sides} firstOld={props.greekFirstOld} readingEdition={readingEdition} initialView={props.greekView} {...(props.onGreekView ? { onView: props.onGreekView } : {})} />}
      <p className="help">{CONNECTION_TEXTS.classificationNote}</p>
    </section>
  );
}
