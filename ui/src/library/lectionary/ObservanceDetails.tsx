// One observance: its selector, heading lines, the optional-verses box, each reading with its
// chosen alternative, and the packet link with the calendar reference.
import { useId, type ReactNode } from "react";
import { AppLink } from "../../shell/AppLink";
import { displayPassage, readerAddress } from "../../scripture/references";
import { longDate } from "./calendarDates";
import type { CalendarTable, LectionaryReading, Observance } from "./calendarTypes";
import type { BrowseChange, LectionaryState } from "./lectionaryState";
import { packetAddress } from "./lectionarySelection";
import { isObservedDate, observancesOfYear, seriesLabel } from "./observances";
import { FollowLink } from "./FollowLink";

export interface ObservanceDetailsProps {
  table: CalendarTable;
  observance: Observance;
  state: LectionaryState;
  change: (change: BrowseChange) => void;
  navigate: (address: string) => void;
}

type PacketLink = { kind: "link"; href: string } | { kind: "error"; message: string };

function packetLink(table: CalendarTable, observance: Observance, state: LectionaryState): PacketLink {
  try {
    const selection = { id: observance.id, choices: state.choices, extended: state.extended };
    return { kind: "link", href: packetAddress(table, selection, state.edition) };
  } catch (error) {
    return { kind: "error", message: (error as Error).message };
  }
}

function observanceOption(observance: Observance): string {
  return `${observance.date} · ${observance.title}${observance.alternative ? " · alternative observance" : ""}`;
}

export function ObservanceDetails({ table, observance, state, change, navigate }: ObservanceDetailsProps): ReactNode {
  const ids = useId();
  const packet = packetLink(table, observance, state);
  const siblings = observancesOfYear(table, observance.series, observance.churchYear);
  return (
    <article className="lectionary-observance" aria-labelledby={`${ids}-title`}>
      <label className="lectionary-field">
        Sunday or festival
        <select
          value={observance.id}
          onChange={(event) => {
            const chosen = siblings.find((entry) => entry.id === event.target.value);
            if (chosen !== undefined) change({ observance: chosen.id, date: chosen.date });
          }}
        >
          {siblings.map((entry) => (
            <option key={entry.id} value={entry.id}>
              {observanceOption(entry)}
            </option>
          ))}
        </select>
      </label>
      <p className="lectionary-eyebrow">
        {seriesLabel(observance)} · {observance.season}
      </p>
      <h3 id={`${ids}-title`}>{observance.title}</h3>
      <p>
        {longDate(observance.date)}
        {isObservedDate(observance) && " · observed date"}
      </p>
      <label className="lectionary-check">
        <input type="checkbox" checked={state.extended} onChange={(event) => change({ extended: event.target.checked })} />
        Include parenthesized optional verses
      </label>
      {observance.readings.map((reading, index) => (
        <Reading
          key={reading.role}
          reading={reading}
          choiceIndex={state.choices[index]}
          state={state}
          choose={(choiceIndex) =>
            change({ choices: observance.readings.map((_, other) => (other === index ? choiceIndex : (state.choices[other] ?? 0))) })
          }
          navigate={navigate}
        />
      ))}
      {packet.kind === "link" ? (
        <p>
          <FollowLink className="lectionary-packet-link" href={packet.href} onFollow={navigate}>
            Create this Sunday’s study packet →
          </FollowLink>
        </p>
      ) : (
        <p className="lectionary-alert" role="alert">
          {packet.message}
        </p>
      )}
      <p className="lectionary-note">
        The packet starts with these readings and your saved related-material choices. You can preview, print, or save it in Study Packets.
      </p>
      <p className="lectionary-note">
        Calendar references: LCMS Commission on Worship · {observance.churchYear} ·{" "}
        <AppLink href={observance.sourceUrl}>Official calendar</AppLink>. Scripture is read from your chosen Orlenta edition.
      </p>
    </article>
  );
}

interface ReadingProps {
  reading: LectionaryReading;
  choiceIndex: number | undefined;
  state: LectionaryState;
  choose: (choiceIndex: number) => void;
  navigate: (address: string) => void;
}

function Reading({ reading, choiceIndex, state, choose, navigate }: ReadingProps): ReactNode {
  const ids = useId();
  const role = reading.role.toLowerCase();
  const choice = choiceIndex === undefined ? undefined : reading.choices[choiceIndex];
  const ranges = choice === undefined ? [] : state.extended ? choice.extendedRanges : choice.ranges;
  return (
    <section className="lectionary-reading" aria-labelledby={`${ids}-role`}>
      <h4 id={`${ids}-role`}>{reading.role}</h4>
      <p>{reading.text}</p>
      {reading.choices.length > 1 && (
        <label className="lectionary-field">
          Choose {role}
          <select value={choice === undefined ? "" : String(choiceIndex)} onChange={(event) => choose(Number(event.target.value))}>
            {choice === undefined && <option value="" disabled />}
            {reading.choices.map((entry, index) => (
              <option key={entry.label} value={index}>
                {entry.label}
              </option>
            ))}
          </select>
        </label>
      )}
      {choice === undefined ? (
        <p className="lectionary-alert" role="alert">
          Choose an available reading.
        </p>
      ) : choice.unresolved !== undefined || ranges.length === 0 ? (
        <p className="lectionary-note">
          This title has no resolved numeric Scripture reference. Choose a linked alternative to include this reading in a packet.
        </p>
      ) : (
        <>
          <p>
            {state.extended ? "Reading with optional verses" : "Selected reading"}: {displayPassage(ranges)}
          </p>
          {choice.partialVerses && (
            <p className="lectionary-note">The appointment names part of a verse. Reading and packets retain the complete verse.</p>
          )}
          <p>
            <FollowLink href={readerAddress(ranges, state.edition)} onFollow={navigate}>
              Read {role} →
            </FollowLink>
          </p>
        </>
      )}
    </section>
  );
}
