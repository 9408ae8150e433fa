// @vitest-environment jsdom
import { beforeEach, describe, expect, it } from "vitest";
import { LOCAL_KEYS } from "../../shell/storage";
import { realTable } from "../lectionary/calendarTestSupport";
import { resolveSelection } from "../lectionary/lectionarySelection";
import { rangesParameter } from "../../reader/readerAddress";
import { loadConfiguration, readStoredConfiguration, saveConfiguration, UNSUPPORTED_CONFIGURATION } from "./packetConfiguration";
import {
  DEFAULT_OPTIONS,
  PACKET_MESSAGES,
  commentaryGroups,
  rangeLimitMessage,
  validateOptions,
  validationMessage,
  type PacketOptions,
} from "./packetOptions";

const table = realTable();
const PALM_SUNDAY = "2025-26-one-year-series-calendar-computed:27";
const palmSelection = { id: PALM_SUNDAY, choices: [0, 0, 0, 0], extended: false };
const palmReference = rangesParameter(resolveSelection(table, palmSelection).ranges);
const TWENTY_ONE_CHAPTERS = ["1:31–2:1", "3:24–4:1", "5:32–6:1", "7:24–8:1", "9:29–10:1", "11:32–12:1", "13:18–14:1", "15:21–16:1", "17:27–18:1", "19:38–20:1", "21:1"]
  .map((range) => `Genesis ${range}`)
  .join("; ");
const palm: PacketOptions = { ...DEFAULT_OPTIONS, reference: palmReference, lectionary: palmSelection };

describe("validate options", () => {
  it.each<[string, Record<string, unknown>, string | null]>([
    ["defaults", {}, null],
    ["blank title", { title: "   " }, PACKET_MESSAGES.title],
    ["121-character title", { title: "x".repeat(121) }, PACKET_MESSAGES.title],
    ["120-character title", { title: "x".repeat(120) }, null],
    ["1,501-character reference", { reference: "John 3:16;".repeat(150) + "J" }, PACKET_MESSAGES.longReference],
    ["unparsable reference", { reference: "Hezekiah 1" }, "Choose one of the 66 Bible books."],
    ["13 ranges", { reference: Array.from({ length: 13 }, (_, i) => `John 3:${i + 1}`).join("; ") }, rangeLimitMessage(120)],
    ["121 verses", { reference: "Genesis 1:1–5:15" }, rangeLimitMessage(120)],
    ["N1904 with Genesis", { reference: "Genesis 1:1–3", editionIds: ["N1904"] }, PACKET_MESSAGES.editions],
    ["no edition", { editionIds: [] }, PACKET_MESSAGES.editions],
    ["repeated edition", { editionIds: ["BSB", "BSB"] }, PACKET_MESSAGES.editions],
    ["unknown edition", { editionIds: ["KJV"] }, PACKET_MESSAGES.editions],
    ["non-boolean flag", { writingSpace: "yes" }, PACKET_MESSAGES.invalidOption],
    ["21 commentary groups", { reference: TWENTY_ONE_CHAPTERS, relatedCommentary: true }, PACKET_MESSAGES.tooManyGroups],
    ["21 chapters without commentary", { reference: TWENTY_ONE_CHAPTERS }, null],
    ["Palm Sunday, 168 verses, appointed", palm, null],
    ["Palm Sunday passages edited", { ...palm, reference: palmReference.replace("PSA.118.19", "PSA.118.20") }, PACKET_MESSAGES.differsFromAppointed],
    ["Palm Sunday as a custom packet", { reference: palmReference }, rangeLimitMessage(120)],
    ["unknown observance", { ...palm, lectionary: { ...palmSelection, id: "nowhere:1" } }, "This lectionary selection is unavailable."],
  ])("%s", (_, change, expected) => {
    expect(validationMessage({ ...DEFAULT_OPTIONS, ...change } as PacketOptions, table)).toBe(expected);
  });

  it("cuts a range across a book boundary into one range per book", () => {
    expect(validateOptions({ ...DEFAULT_OPTIONS, reference: "Genesis 50:26–Exodus 1:2" }, table)).toEqual([
      { start: "GEN.50.26", end: "GEN.50.26" },
      { start: "EXO.1.1", end: "EXO.1.2" },
    ]);
  });

  it("groups commentary by book and chapter in order of first appearance", () => {
    expect(commentaryGroups([{ start: "RUT.1.22", end: "RUT.2.1" }, { start: "JHN.3.16", end: "JHN.3.16" }])).toEqual([
      { id: "kd:RUT:1", collection: "kd", title: "Ruth · K&D source chapter group 1" },
      { id: "kd:RUT:2", collection: "kd", title: "Ruth · K&D source chapter group 2" },
      { id: "lenski:JHN:3", collection: "lenski", title: "John · Lenski chapter 3" },
    ]);
  });
});

describe("stored configuration", () => {
  beforeEach(() => localStorage.clear());
  const version1 = JSON.stringify({
    schemaVersion: 1,
    options: { title: "Old", reference: "John 1:1", editionIds: ["YLT"], explanations: false, publisherNotes: true, resourceLinks: false, writingSpace: true },
  });

  it("reads version 1 with the five related flags off and saves it as version 2, leaving the old key", () => {
    localStorage.setItem(LOCAL_KEYS.studyPacketPrevious, version1);
    const options = loadConfiguration(readStoredConfiguration(), table);
    expect(options).toEqual({
      title: "Old",
      reference: "John 1:1",
      editionIds: ["YLT"],
      explanations: false,
      relatedConnections: false,
      relatedParallels: false,
      relatedGreek: false,
      relatedHebrew: false,
      publisherNotes: true,
      resourceLinks: false,
      writingSpace: true,
      relatedCommentary: false,
    });
    expect(saveConfiguration({ ...options, title: "New" }, table)).toBe("stored");
    expect(JSON.parse(localStorage.getItem(LOCAL_KEYS.studyPacket) ?? "")).toEqual({ schemaVersion: 2, options: { ...options, title: "New" } });
    expect(localStorage.getItem(LOCAL_KEYS.studyPacketPrevious)).toBe(version1);
  });

  it("prefers version 2 and drops unknown fields", () => {
    localStorage.setItem(LOCAL_KEYS.studyPacketPrevious, version1);
    localStorage.setItem(LOCAL_KEYS.studyPacket, JSON.stringify({ schemaVersion: 2, options: { ...palm, extra: 1 } }));
    expect(loadConfiguration(readStoredConfiguration(), table)).toEqual(palm);
  });

  it.each([
    ["version 3", JSON.stringify({ schemaVersion: 3, options: DEFAULT_OPTIONS })],
    ["no options", JSON.stringify({ schemaVersion: 2 })],
    ["not JSON", "{"],
  ])("refuses %s", (_, text) => {
    expect(() => loadConfiguration(text, table)).toThrow(UNSUPPORTED_CONFIGURATION);
  });

  it("gives defaults when nothing is stored and refuses to store invalid options", () => {
    expect(loadConfiguration(null, table)).toBe(DEFAULT_OPTIONS);
    expect(saveConfiguration({ ...DEFAULT_OPTIONS, title: "" }, table)).toBe("invalid");
    expect(localStorage.getItem(LOCAL_KEYS.studyPacket)).toBeNull();
  });
});
