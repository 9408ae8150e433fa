import { describe, expect, it, vi } from "vitest";
import { PUBLISHER_WEBSITE } from "../../shell/publisher";
import { EXPORT_ADDRESS_LIFETIME_MS, PRINT_FAILED, exportDocument, offerDownload, printPage } from "./packetExport";
import { absoluteAddress, segmentAlsoCovers } from "./packetTexts";

describe("printing", () => {
  it.each<[string, (() => void) | undefined, string | null]>([
    ["opens", () => undefined, null],
    ["missing", undefined, PRINT_FAILED],
    [
      "throwing",
      () => {
        throw new Error("blocked");
      },
      PRINT_FAILED,
    ],
  ])("%s", (_, print, expected) => {
    expect(printPage(print)).toBe(expected);
  });
});

describe("the HTML copy", () => {
  it("writes the five special characters of the title as character references", () => {
    const html = exportDocument(`A & B <"C"> 'D'`, "<article></article>");
    expect(html).toContain("<title>A &amp; B &lt;&quot;C&quot;&gt; &#39;D&#39;</title>");
    expect(html).toMatch(/^<!DOCTYPE html>\n<html lang="en">/);
    expect(html).toContain('<meta name="viewport" content="width=device-width, initial-scale=1">');
    expect(html).not.toContain("<script");
  });

  it("releases the download address after ten seconds", () => {
    vi.useFakeTimers();
    const create = vi.spyOn(URL, "createObjectURL").mockReturnValue("blob:packet");
    const revoke = vi.spyOn(URL, "revokeObjectURL").mockReturnValue(undefined);
    const click = vi.fn();
    vi.stubGlobal("document", { createElement: () => ({ click, remove: () => undefined }), body: { append: () => undefined } });
    offerDownload("<html></html>");
    expect(click).toHaveBeenCalledOnce();
    expect((create.mock.calls[0]?.[0] as Blob).type).toBe("text/html; charset=utf-8");
    vi.advanceTimersByTime(EXPORT_ADDRESS_LIFETIME_MS - 1);
    expect(revoke).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(revoke).toHaveBeenCalledWith("blob:packet");
    vi.unstubAllGlobals();
    vi.useRealTimers();
  });
});

describe("document wording", () => {
  it.each<[string[], string | null]>([
    [["3JN.1.14"], null],
    [["3JN.1.14", "3JN.1.15"], "This joined source segment also covers 3 John 1:14–15; its wording is retained in full."],
  ])("segment %j", (anchors, line) => {
    expect(segmentAlsoCovers({ anchors }, new Set(["3JN.1.14"]))).toBe(line);
  });

  it("writes in-app addresses on the website", () => {
    expect(absoluteAddress("/library?view=parallels&parallel=x")).toBe(`${PUBLISHER_WEBSITE}/library?view=parallels&parallel=x`);
    expect(absoluteAddress("https://example.org/a")).toBe("https://example.org/a");
  });
});
