import { describe, expect, it } from "vitest";
import type { ReleaseProfile } from "../../content/releaseProfile";
import { readPlateRegistries } from "./loadPlateRegistries";
import { PLATES_INVALID, PLATES_LOAD_FAILED, type Plate, type PlateRegistry } from "./plateRegistry";
import { mayHavePlates, platesOfUnit, witnessLabel } from "./unitPlates";

const DIGEST = "a".repeat(64);
const BASE = "csntm-2026-09-12-v1";
const SUPPLEMENT = "csntm-sinaiticus-2026-09-12-v2";

const plate = (gregoryAland: string, imageIds: string[]): Plate => ({
  title: `${gregoryAland} page`,
  passage: "Mark 16",
  manuscript: { name: "Codex", gregoryAland, date: "IV", holdingInstitution: "Library", shelfmark: "Gr. 1", locator: "p. 1", imageType: "colour" },
  images: imageIds.map((id) => ({ asset: `/visuals/${BASE}/assets/candidate-01-${id}.jpg`, width: 2, height: 3, sourceImageId: id, sourceImageName: `img ${id}`, alt: "page" })),
  caption: "",
  demonstrates: "",
  doesNotEstablish: "",
  credit: "",
  reuseStatement: "",
  sourceUrl: "https://example.org",
});
const registry = (releaseId: string, plates: Record<string, Plate[]>): PlateRegistry => ({ releaseId, plates });

describe("plates of a unit", () => {
  it.each([
    ["candidate-01", true],
    ["candidate-1", false],
    ["candidate-110", true],
    ["candidate-111", false],
    ["candidate-00", false],
    ["unit-01", false],
  ])("%s may have plates: %s", (unitId, expected) => {
    expect(mayHavePlates(unitId)).toBe(expected);
  });

  it("takes release order and drops the same page with its image ids reordered", () => {
    const registries = [
      registry(BASE, { "candidate-11": [plate("GA 03/B", ["2", "1"])] }),
      registry(SUPPLEMENT, { "candidate-11": [plate("GA 03/B", ["1", "2"]), plate("GA 01/א", ["1", "2"])] }),
    ];
    const plates = platesOfUnit("candidate-11", registries);
    expect(plates.map((p) => p.manuscript.gregoryAland)).toEqual(["GA 03/B", "GA 01/א"]);
    expect(plates.map((_, i) => witnessLabel(i, plates.length))).toEqual(["Witness 1 of 2", "Witness 2 of 2"]);
    expect(witnessLabel(0, 1)).toBe("One witness");
  });

  it("gives nothing to an id outside the form even when a registry lists it", () => {
    expect(platesOfUnit("candidate-1", [registry(BASE, { "candidate-1": [plate("GA 03/B", ["1"])] })])).toEqual([]);
  });
});

describe("registry checks", () => {
  const profile = {
    releases: [`visuals/${BASE}`, `visuals/${SUPPLEMENT}`],
    facts: { [`visuals/${BASE}`]: { candidateSha256: DIGEST }, [`visuals/${SUPPLEMENT}`]: { candidateSha256: DIGEST } },
  } as unknown as ReleaseProfile;
  const good = (releaseId: string) => ({
    schemaVersion: 1,
    releaseId,
    status: "approved",
    editorialReview: { status: "approved", approvedBy: "x", approvalDate: "2026-09-12", candidateSha256: DIGEST },
    plates: { "candidate-01": { ...plate("GA 03/B", ["1"]), images: [{ ...plate("GA 03/B", ["1"]).images[0]!, asset: `/visuals/${releaseId}/assets/candidate-01-1.jpg` }] } },
  });
  const withAsset = (asset: string) => ({ ...good(SUPPLEMENT), plates: { "candidate-01": { ...plate("GA 03/B", ["1"]), images: [{ ...plate("GA 03/B", ["1"]).images[0]!, asset }] } } });
  const serve = (supplement: unknown, status = 200) => async (path: string) =>
    path.includes(SUPPLEMENT) ? new Response(JSON.stringify(supplement), { status }) : new Response(JSON.stringify(good(BASE)));

  it.each([
    ["schema version 2", { ...good(SUPPLEMENT), schemaVersion: 2 }, PLATES_INVALID],
    ["another release id", good(BASE), PLATES_INVALID],
    ["a draft", { ...good(SUPPLEMENT), status: "draft" }, PLATES_INVALID],
    ["an unapproved review", { ...good(SUPPLEMENT), editorialReview: { ...good(SUPPLEMENT).editorialReview, status: "pending" } }, PLATES_INVALID],
    ["another digest", { ...good(SUPPLEMENT), editorialReview: { ...good(SUPPLEMENT).editorialReview, candidateSha256: "b".repeat(64) } }, PLATES_INVALID],
    ["an image outside its release", withAsset(`/visuals/${BASE}/assets/candidate-01-1.jpg`), PLATES_INVALID],
    ["an image path leaving the assets folder", withAsset(`/visuals/${SUPPLEMENT}/assets/../registry.json`), PLATES_INVALID],
  ])("one registry with %s fails the whole load", async (_, supplement, message) => {
    await expect(readPlateRegistries(profile, serve(supplement))).rejects.toThrow(message);
  });

  it("fails the whole load when one request fails", async () => {
    await expect(readPlateRegistries(profile, serve({}, 404))).rejects.toThrow(PLATES_LOAD_FAILED);
  });

  it("reads the packaged registries in release order, a single plate entry as a list", async () => {
    const registries = await readPlateRegistries(profile, serve(good(SUPPLEMENT)));
    expect(registries.map((r) => r.releaseId)).toEqual([BASE, SUPPLEMENT]);
    expect(registries[1]?.plates["candidate-01"]).toHaveLength(1);
  });
});
