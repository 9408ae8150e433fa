// @vitest-environment jsdom
import { afterEach, describe, expect, test, vi } from "vitest";
import { CLIPBOARD_UNAVAILABLE, copyText } from "./clipboard";

afterEach(() => vi.unstubAllGlobals());

function stubClipboard(writeText: ((text: string) => Promise<void>) | undefined): void {
  vi.stubGlobal("navigator", { ...navigator, clipboard: writeText ? { writeText } : undefined });
}

describe("copyText", () => {
  test("uses the clipboard service when it accepts", async () => {
    const writeText = vi.fn(() => Promise.resolve());
    stubClipboard(writeText);
    const command = vi.fn(() => true);
    document.execCommand = command;
    await copyText("John 3:16");
    expect(writeText).toHaveBeenCalledWith("John 3:16");
    expect(command).not.toHaveBeenCalled();
  });

  test.each<[string, ((text: string) => Promise<void>) | undefined]>([
    ["missing", undefined],
    ["refusing", () => Promise.reject(new DOMException("denied", "NotAllowedError"))],
  ])("falls back to an off-screen text area when the service is %s", async (_name, writeText) => {
    stubClipboard(writeText);
    let copied: { value: string; left: string; readOnly: boolean } | null = null;
    document.execCommand = vi.fn(() => {
      const area = document.activeElement instanceof HTMLTextAreaElement ? document.activeElement : document.querySelector("textarea");
      copied = area && { value: area.value, left: area.style.left, readOnly: area.readOnly };
      return true;
    });
    await copyText("In the beginning");
    expect(copied).toEqual({ value: "In the beginning", left: "-9999px", readOnly: true });
    expect(document.querySelector("textarea")).toBeNull();
  });

  test("fails with the user's sentence when both ways fail", async () => {
    stubClipboard(undefined);
    document.execCommand = vi.fn(() => false);
    await expect(copyText("x")).rejects.toThrow(CLIPBOARD_UNAVAILABLE);
    expect(document.querySelector("textarea")).toBeNull();
  });
});
