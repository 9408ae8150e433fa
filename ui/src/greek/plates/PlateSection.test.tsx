// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { ContentError } from "../../content/contentError";
import { PLATES_INVALID, type Plate, type PlateRegistry } from "./plateRegistry";
import { PlateSection } from "./PlateSection";

const load = vi.hoisted(() => ({ result: null as null | Promise<PlateRegistry[]> }));
vi.mock("./loadPlateRegistries", () => ({
  installedPlateReleases: () => ["csntm-2026-09-12-v1"],
  loadPlateRegistries: () => load.result,
}));

const plate: Plate = {
  title: "Codex Vaticanus at the end of Mark",
  passage: "Mark 16:8",
  manuscript: { name: "Codex Vaticanus", gregoryAland: "GA 03/B", date: "IV", holdingInstitution: "BAV", shelfmark: "Vat. gr. 1209", locator: "p. 1303", imageType: "colour" },
  images: [{ asset: "/visuals/csntm-2026-09-12-v1/assets/candidate-01-a.jpg", width: 4, height: 6, sourceImageId: "7", sourceImageName: "a.jpg", alt: "A column of uncials" }],
  caption: "The page.",
  demonstrates: "The blank column.",
  doesNotEstablish: "Why it is blank.",
  credit: "CSNTM",
  reuseStatement: "Used with permission.",
  sourceUrl: "https://example.org/7",
};

beforeAll(() => {
  // jsdom has no modal dialogs.
  HTMLDialogElement.prototype.showModal = function showModal(this: HTMLDialogElement) {
    this.setAttribute("open", "");
  };
  HTMLDialogElement.prototype.close = function close(this: HTMLDialogElement) {
    this.removeAttribute("open");
  };
});
afterEach(cleanup);

describe("plate section", () => {
  it("shows one witness; Escape closes only the enlarged image and focus goes back to its button", async () => {
    load.result = Promise.resolve([{ releaseId: "csntm-2026-09-12-v1", plates: { "candidate-01": [plate] } }]);
    const outer = vi.fn();
    render(
      <div onKeyDown={outer}>
        <PlateSection unitId="candidate-01" />
      </div>,
    );
    expect(screen.getByText("Loading local manuscript evidence…")).toBeTruthy();
    const button = await screen.findByRole("button", { name: "Enlarge Codex Vaticanus at the end of Mark, image 1 of 1" });
    expect(screen.getByText("One witness")).toBeTruthy();
    expect(screen.getByText("a.jpg · CSNTM image 7")).toBeTruthy();
    expect(button.querySelector("img")?.getAttribute("loading")).toBe("lazy");
    fireEvent.click(button);
    const dialog = screen.getByRole("dialog", { name: "Codex Vaticanus at the end of Mark" });
    expect(dialog.parentElement).toBe(document.body);
    expect(dialog.textContent).toContain("Codex Vaticanus · p. 1303 · complete artifact view");
    fireEvent.keyDown(dialog, { key: "Escape" });
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(outer).not.toHaveBeenCalled();
    expect(document.activeElement).toBe(button);
  });

  it("says the release is invalid while the explanation remains", async () => {
    load.result = Promise.reject(new ContentError(PLATES_INVALID));
    render(<PlateSection unitId="candidate-01" />);
    expect((await screen.findByRole("alert")).textContent).toBe("Manuscript evidence release is invalid. The reviewed explanation remains available.");
  });

  it("shows nothing for a unit id outside the plate form", () => {
    const { container } = render(<PlateSection unitId="candidate-1" />);
    expect(container.textContent).toBe("");
  });
});
