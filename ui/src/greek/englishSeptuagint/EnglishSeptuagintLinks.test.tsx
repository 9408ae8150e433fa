// @vitest-environment jsdom
import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { memoryStore } from "../../content/testStore";
import { EnglishSeptuagintLinks } from "./EnglishSeptuagintLinks";
import { LXX2012_MESSAGES } from "./lxx2012Documents";
import { lxx2012FixtureFiles, lxx2012FixtureProfile } from "./lxx2012Fixture";
import { createLxx2012Loader } from "./lxx2012Loader";

afterEach(cleanup);

const loader = (files: Record<string, string> = lxx2012FixtureFiles()) => createLxx2012Loader({ fetch: memoryStore(files).fetch, profile: lxx2012FixtureProfile() });

describe("English Septuagint links", () => {
  it.each([
    ["2-esdras/11:3", [["Nehemiah 1 · Open English as the main view →", "/read/NEH/1?translation=LXX2012&parallel=1"]]],
    ["daniel/3:30", [["Prayer of Azariah and Song of the Three 1 · Open English as the main view →", "/read/S3Y/1?translation=LXX2012&parallel=1"]]],
    ["joel/3:1", [["Joel 2 · Open English as the main view →", "/read/JOL/2?translation=LXX2012&parallel=1"]]],
  ])("%s links its LXX2012 chapters", async (sourceRef, links) => {
    render(<EnglishSeptuagintLinks sourceRef={sourceRef} loader={loader()} />);
    expect(await screen.findByRole("heading", { name: "English Septuagint" })).toBeTruthy();
    expect(screen.getAllByRole("link").map((link) => [link.textContent, link.getAttribute("href")])).toEqual(links);
  });

  it("shows nothing without a related chapter, and the failure sentence without the manifest", async () => {
    const { container } = render(<EnglishSeptuagintLinks sourceRef="genesis/0:1" loader={loader()} />);
    render(<EnglishSeptuagintLinks sourceRef="genesis/1:1" loader={loader({})} />);
    expect(await screen.findByText(LXX2012_MESSAGES.links)).toBeTruthy();
    expect(container.textContent).toBe("");
  });
});
