// The study packet builder (library view `packets`): options from storage and the address, the
// build with its cancellation, the preview, printing and the HTML copy.
import { useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { ContentError } from "../../content/contentError";
import { EDITIONS } from "../../scripture/catalog";
import { isChapterPackaged } from "../../scripture/editionAvailability";
import { expandRange, type ReferenceRange } from "../../scripture/references";
import { STORAGE_MESSAGES } from "../../shell/storage";
import type { QueryViewProps } from "../embeddedViews";
import { lectionaryTable } from "../lectionary/calendarTable";
import { buildFailureMessage, buildPacket } from "./buildPacket";
import { IMPRINT_PATH, PacketDocument } from "./PacketDocument";
import { applyAddress } from "./packetAddress";
import { loadConfiguration, readStoredConfiguration, saveConfiguration } from "./packetConfiguration";
import { dataAddress, exportDocument, offerDownload, printPage, selfContainedMarkup } from "./packetExport";
import { commentaryInstalled, familyInstalled, type FamilyFlag } from "./packetFamilies";
import {
  DEFAULT_OPTIONS,
  PACKET_MESSAGES,
  TITLE_LIMIT,
  availableEditionIds,
  checkedCommentaryGroups,
  packetRanges,
  verseLimit,
  type PacketFlag,
  type PacketOptions,
} from "./packetOptions";
import { includedStatus } from "./packetTexts";
import type { AssembledPacket } from "./packetTypes";
import "./packetDocument.css";
import "./packets.css";

export const BUILDER_TEXTS = {
  heading: "Printable study packets",
  lead: "Choose a passage and check the related material you want. Build the preview, then print or save the packet.",
  relatedHelp:
    "Matching passages and word studies are included automatically, once each. Gospel parallels include every matching account group and its publisher citations. Commentary includes Lenski NT chapters or K&D OT source chapter groups.",
  printHelp: "Printing uses your browser or system print dialog. The HTML copy can be opened in a browser and printed without internet access.",
  notReady: "Build a complete study packet preview before printing. No Scripture or study material has been prepared for this printout.",
  building: "Building packet…",
  build: "Build packet preview",
  failureTail: " Build a complete preview before printing.",
} as const;

const RELATED: readonly { flag: FamilyFlag; label: string }[] = [
  { flag: "explanations", label: "Textual Comparisons" },
  { flag: "relatedConnections", label: "NT/OT Connections" },
  { flag: "relatedParallels", label: "Gospel Parallels" },
  { flag: "relatedGreek", label: "Greek Word Studies" },
  { flag: "relatedHebrew", label: "Hebrew Word Explorer" },
  { flag: "relatedCommentary", label: "Include related commentary" },
];
const PRINTED: readonly { flag: PacketFlag; label: string }[] = [
  { flag: "publisherNotes", label: "Publisher notes" },
  { flag: "resourceLinks", label: "Related resource citations" },
  { flag: "writingSpace", label: "Space for handwritten notes" },
];

function rangesOrNull(options: PacketOptions): ReferenceRange[] | null {
  try {
    return packetRanges(options.reference, verseLimit(options));
  } catch (error) {
    if (error instanceof ContentError) return null;
    throw error;
  }
}

/** Every chapter of the passages is packaged for the edition. */
function packagedFor(editionId: string, ranges: readonly ReferenceRange[]): boolean {
  const chapters = new Set(ranges.flatMap((range) => expandRange(range).map((verse) => verse.split(".").slice(0, 2).join("."))));
  return [...chapters].every((chapter) => {
    const [book = "", number = "0"] = chapter.split(".");
    return isChapterPackaged(editionId, book, Number(number));
  });
}

function Check({ label, checked, disabled, note, onChange }: { label: string; checked: boolean; disabled: boolean; note?: string; onChange: (checked: boolean) => void }): ReactNode {
  return (
    <label>
      <input type="checkbox" checked={checked} disabled={disabled} onChange={(event) => onChange(event.target.checked)} /> {label}
      {note !== undefined && <span className="packet-not-installed"> {note}</span>}
    </label>
  );
}

function CommentaryChoice({ ranges }: { ranges: readonly ReferenceRange[] | null }): ReactNode {
  if (ranges === null) return null;
  let groups;
  try {
    groups = checkedCommentaryGroups(ranges);
  } catch (error) {
    if (!(error instanceof ContentError)) throw error;
    return (
      <p className="packet-alert" role="alert">
        {error.message}
      </p>
    );
  }
  return (
    <section aria-label="Commentary to include">
      <h3>Commentary to include ({groups.length})</h3>
      <ul>
        {groups.map((group) => (
          <li key={group.id}>
            {group.title}
            {!commentaryInstalled(group.collection) && <span className="packet-not-installed"> {PACKET_MESSAGES.notInstalled}</span>}
          </li>
        ))}
      </ul>
    </section>
  );
}

export function PacketsView({ query, navigate }: QueryViewProps): ReactNode {
  const table = useMemo(() => lectionaryTable(), []);
  const [options, setOptions] = useState<PacketOptions>(DEFAULT_OPTIONS);
  const [loaded, setLoaded] = useState(false);
  const [suspended, setSuspended] = useState(false);
  const [restoreFailed, setRestoreFailed] = useState(false);
  const [notSaved, setNotSaved] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [built, setBuilt] = useState<AssembledPacket | null>(null);
  const [building, setBuilding] = useState(false);
  const build = useRef<AbortController | null>(null);
  const ownQuery = useRef<string | null>(null);
  const preview = useRef<HTMLElement | null>(null);

  const cancelBuild = () => {
    build.current?.abort();
    build.current = null;
    setBuilding(false);
  };

  useEffect(() => {
    if (ownQuery.current === query) {
      ownQuery.current = null;
      return;
    }
    cancelBuild();
    setBuilt(null);
    let stored = DEFAULT_OPTIONS;
    let failed = false;
    try {
      stored = loadConfiguration(readStoredConfiguration(), table);
    } catch (failure) {
      if (!(failure instanceof ContentError)) throw failure;
      failed = true;
    }
    const request = applyAddress(query, stored, table);
    setRestoreFailed(failed);
    setSuspended(failed && !request.appointed);
    setOptions(request.options);
    setError(request.error);
    setLoaded(true);
    if (request.cleanedQuery !== null) {
      const search = request.cleanedQuery === "" ? "" : `?${request.cleanedQuery}`;
      ownQuery.current = search;
      navigate(`/library${search}`, { replace: true });
    }
  }, [query, table, navigate]);

  useEffect(() => {
    if (!loaded || suspended) return;
    const outcome = saveConfiguration(options, table);
    setNotSaved(outcome === "quota" || outcome === "refused" || outcome === "failed");
  }, [options, loaded, suspended, table]);

  useEffect(() => () => build.current?.abort(), []);

  const edit = (change: (current: PacketOptions) => PacketOptions) => {
    cancelBuild();
    setBuilt(null);
    setError(null);
    setRestoreFailed(false);
    setNotSaved(false);
    setSuspended(false);
    setOptions(change);
  };

  const ranges = rangesOrNull(options);
  const available = new Set(ranges === null ? EDITIONS.map((edition) => edition.editionId) : availableEditionIds(ranges));
  const ready = built !== null && built.options === options;

  const editPassages = (reference: string) =>
    edit((current) => {
      const { lectionary: _dropped, ...custom } = current;
      const next = { ...custom, reference };
      const nextRanges = rangesOrNull(next);
      if (nextRanges === null) return next;
      const allowed = availableEditionIds(nextRanges);
      const kept = custom.editionIds.filter((id) => allowed.includes(id));
      return { ...next, editionIds: kept.length > 0 ? kept : ["BSB"] };
    });

  const startBuild = () => {
    cancelBuild();
    setBuilt(null);
    setError(null);
    const controller = new AbortController();
    build.current = controller;
    setBuilding(true);
    buildPacket(options, { table, signal: controller.signal }).then(
      (packet) => {
        if (controller.signal.aborted) return;
        build.current = null;
        setBuilding(false);
        setBuilt(packet);
      },
      (failure: unknown) => {
        const message = buildFailureMessage(failure, controller.signal);
        if (message === null) return;
        build.current = null;
        setBuilding(false);
        setError(message + BUILDER_TEXTS.failureTail);
      },
    );
  };

  useEffect(() => {
    if (built !== null) preview.current?.scrollIntoView?.({ block: "start" });
  }, [built]);

  const print = () => {
    const failure = printPage(typeof window.print === "function" ? () => window.print() : undefined);
    if (failure !== null) setError(failure);
  };

  const save = () => {
    const element = preview.current;
    if (!ready || element === null) return;
    const title = options.title;
    dataAddress(IMPRINT_PATH).then(
      (imprint) => offerDownload(exportDocument(title, selfContainedMarkup(element, imprint))),
      (failure: unknown) => setError(failure instanceof Error ? failure.message : String(failure)),
    );
  };

  const appointed = options.lectionary !== undefined ? table.observances.find((entry) => entry.id === options.lectionary?.id) : undefined;

  return (
    <div className="packet-builder">
      <div className="packet-controls">
        <h1>{BUILDER_TEXTS.heading}</h1>
        <p>{BUILDER_TEXTS.lead}</p>
        {appointed !== undefined && (
          <p className="packet-appointed-note">
            Appointed Sunday packet: {appointed.title}. Editing Scripture passages changes this to a custom packet with the 120-verse limit.
          </p>
        )}
        <div className="packet-fields">
          <label>
            Packet title
            <input type="text" maxLength={TITLE_LIMIT} value={options.title} onChange={(event) => edit((current) => ({ ...current, title: event.target.value }))} />
          </label>
          <label>
            Scripture passages
            <input type="text" placeholder="Genesis 1:1–5; John 1:1–5" value={options.reference} onChange={(event) => editPassages(event.target.value)} />
          </label>
        </div>
        <p className="packet-help">
          Separate passages with semicolons in biblical order. Up to 12 ranges /{" "}
          {options.lectionary !== undefined ? "400 verses for an appointed Sunday packet" : "120 verses"}. Greek NT editions require an NT-only packet.
        </p>
        <fieldset>
          <legend>Scripture editions</legend>
          {EDITIONS.map((edition) => {
            const packaged = ranges === null || packagedFor(edition.editionId, ranges);
            const checked = options.editionIds.includes(edition.editionId);
            return (
              <Check
                key={edition.editionId}
                label={edition.name}
                checked={checked}
                disabled={!available.has(edition.editionId) || (!packaged && !checked)}
                {...(packaged ? {} : { note: PACKET_MESSAGES.notInstalled })}
                onChange={(on) =>
                  edit((current) => ({
                    ...current,
                    editionIds: on ? [...current.editionIds, edition.editionId] : current.editionIds.filter((id) => id !== edition.editionId),
                  }))
                }
              />
            );
          })}
        </fieldset>
        <fieldset>
          <legend>Related material to include</legend>
          {RELATED.map(({ flag, label }) => (
            <Check
              key={flag}
              label={label}
              checked={options[flag]}
              disabled={!familyInstalled(flag)}
              {...(familyInstalled(flag) ? {} : { note: PACKET_MESSAGES.notInstalled })}
              onChange={(on) => edit((current) => ({ ...current, [flag]: on }))}
            />
          ))}
          <p className="packet-help">{BUILDER_TEXTS.relatedHelp}</p>
          {PRINTED.map(({ flag, label }) => {
            const installed = flag !== "resourceLinks" || familyInstalled("resourceLinks");
            return (
              <Check
                key={flag}
                label={label}
                checked={options[flag]}
                disabled={!installed}
                {...(installed ? {} : { note: PACKET_MESSAGES.notInstalled })}
                onChange={(on) => edit((current) => ({ ...current, [flag]: on }))}
              />
            );
          })}
        </fieldset>
        {options.relatedCommentary && familyInstalled("relatedCommentary") && <CommentaryChoice ranges={ranges} />}
        <div className="packet-actions">
          <button type="button" onClick={startBuild} disabled={building}>
            {building ? BUILDER_TEXTS.building : BUILDER_TEXTS.build}
          </button>
          <button type="button" onClick={print} disabled={!ready}>
            Print / Save PDF
          </button>
          <button type="button" onClick={save} disabled={!ready}>
            Save printable HTML
          </button>
          <button type="button" onClick={() => edit(() => DEFAULT_OPTIONS)}>
            Start a new packet
          </button>
        </div>
        <p className="packet-help">{BUILDER_TEXTS.printHelp}</p>
        {restoreFailed && <p role="status">{STORAGE_MESSAGES.packetNotRestored}</p>}
        {notSaved && <p role="status">{STORAGE_MESSAGES.packetNotSaved}</p>}
        {ready && <p role="status">{includedStatus(built)}</p>}
        {error !== null && (
          <p className="packet-alert" role="alert">
            {error}
          </p>
        )}
      </div>
      {ready ? (
        <article className="packet-preview" aria-label="Study packet preview" ref={preview}>
          <PacketDocument packet={built} />
        </article>
      ) : (
        <p className="packet-not-ready">{BUILDER_TEXTS.notReady}</p>
      )}
    </div>
  );
}
