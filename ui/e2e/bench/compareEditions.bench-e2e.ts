// John 6:1–7:9 in Compare editions (comfortable layout) against the same address without the
// panel, on the sample's editions plus a synthetic full-size unit file (110 units, about 0.9 MB)
// written for the run: from navigation start to the frame that paints the last edition's last
// verse (or the reading text), fresh pages alternating, medians. Prints figures only.
import { afterAll, expect, test } from "vitest";
import { EDITIONS } from "../../src/scripture/catalog";
import { closeAll, launchBrowser, openPage, serveFixtureWithProfile, SHELL_ASSET_FOLDERS } from "../harness";
import { median, paintedAt } from "./measure";

afterAll(closeAll);

const READING = "/read/JHN/6?translation=BSB&passage=JHN.6.1-JHN.7.9";
const PANEL = `${READING}&panel=compare&comparisonLayout=comfortable`;
const SAMPLE_EDITIONS = ["corpus/bsb-2026-09-05-m2-v1", "corpus/ylt-2026-09-05-m2-v1", "corpus/n1904-2026-09-05-m2-v1", "corpus/rp2018-2026-09-05-m2-v1"];

/** 110 approved units spread over John and Acts, each about 8 KB as the packaged ones are. */
function syntheticUnits(): object {
  const prose = "The editions print this passage with their own wording and placement. ".repeat(12);
  const units = Array.from({ length: 110 }, (_, index) => {
    const book = index < 55 ? "JHN" : "ACT";
    const chapter = (index % 21) + 1;
    const verse = `${book}.${chapter}.${(index % 9) + 1}`;
    return {
      id: `candidate-${String(index + 1).padStart(2, "0")}`,
      title: `Synthetic unit ${index + 1}`,
      ranges: [{ start: verse, end: verse }],
      status: "approved",
      assignedReviewerId: "bench",
      contentType: "Calvenor commentary",
      author: "Bench",
      byline: "Calvenor",
      rights: "cleared",
      provenance: prose,
      readings: EDITIONS.map((edition) => ({
        editionId: edition.editionId,
        releaseId: edition.releaseId,
        state: "present",
        spans: [{ segmentId: verse, start: 0, end: 40, text: prose.slice(0, 400) }],
        focus: { state: "present", spans: [{ segmentId: verse, start: 0, end: 40, text: prose.slice(0, 200) }] },
      })),
      citations: EDITIONS.map((edition) => ({ editionId: edition.editionId, releaseId: edition.releaseId, sourceId: verse, url: "https://example.org/" })),
      attestations: [],
      significance: { sourceObservation: `${prose} [S1, S2]`, interpretation: `${prose} [C1]` },
      explanationSources: [
        { id: "S1", label: "Source one", locator: "p. 1" },
        { id: "S2", label: "Source two", locator: "p. 2" },
        { id: "C1", label: "Commentary one", locator: "col. 3" },
      ],
    };
  });
  return { schemaVersion: 1, units };
}

test("John 6:1–7:9: Compare editions against the reading page", async () => {
  const rounds = Number(process.env.ORLENTA_BENCH_ROUNDS ?? "7");
  const units = syntheticUnits();
  const server = await serveFixtureWithProfile({ copy: [...SHELL_ASSET_FOLDERS, ...SAMPLE_EDITIONS], files: { "editorial/variants.json": units } });
  const browser = await launchBrowser();
  const panel: number[] = [];
  const reading: number[] = [];
  for (let round = 0; round < rounds; round += 1) {
    for (const kind of round % 2 === 0 ? (["panel", "reading"] as const) : (["reading", "panel"] as const)) {
      const { page, problems } = await openPage(browser);
      await page.setViewportSize({ width: 1400, height: 900 });
      if (kind === "panel") panel.push(await paintedAt(page, server.url(PANEL), "dialog.study-panel [data-sync-edition='RP2018'][data-sync-anchors~='JHN.7.9']"));
      else reading.push(await paintedAt(page, server.url(READING), "[data-study-anchors~='JHN.7.9']"));
      expect(problems.list).toEqual([]);
      await page.close();
    }
  }
  const [p, r] = [median(panel), median(reading)];
  console.log(`John 6:1–7:9 Compare editions (110 units, ${(JSON.stringify(units).length / 1e6).toFixed(2)} MB), ${rounds} loads each: panel ${p.toFixed(0)} ms, reading ${r.toFixed(0)} ms, ratio ${(p / r).toFixed(2)}`);
});
