import { describe, expect, test } from "vitest";
import { outsideLinkAction } from "./outsideLinkHandler";

const page = new URL("http://127.0.0.1:4000/read/JHN/3?translation=BSB");
const website = "https://publisher.example";

describe("outsideLinkAction", () => {
  test.each([
    ["/library", { kind: "in-app" }],
    ["/read/JHN/1#v5", { kind: "in-app" }],
    ["#top", { kind: "in-app" }],
    ["?panel=greek", { kind: "in-app" }],
    ["/downloads", { kind: "open", url: "https://publisher.example/downloads" }],
    ["/privacy/?a=1#b", { kind: "open", url: "https://publisher.example/privacy/?a=1#b" }],
    ["http://127.0.0.1:4000/support//", { kind: "open", url: "https://publisher.example/support//" }],
    ["/terms-of-use", { kind: "in-app" }],
    ["http://127.0.0.1:4001/downloads", { kind: "drop" }],
    ["https://example.org/page", { kind: "open", url: "https://example.org/page" }],
    ["http://example.org/page", { kind: "drop" }],
    ["mailto:someone@example.org", { kind: "drop" }],
    ["tel:+100", { kind: "drop" }],
    ["javascript:alert(1)", { kind: "drop" }],
    ["blob:http://127.0.0.1:4000/0b6f3c1e-1b2a-4c5d-8e9f-001122334455", { kind: "in-app" }],
    ["blob:http://example.org/0b6f3c1e-1b2a-4c5d-8e9f-001122334455", { kind: "drop" }],
    ["http://[bad", { kind: "drop" }],
  ])("%s", (href, expected) => {
    expect(outsideLinkAction(href, page, website)).toEqual(expected);
  });

  const desktopPage = new URL("orlenta://localhost/read/JHN/3");
  test.each([
    ["/library", { kind: "in-app" }],
    ["/downloads/", { kind: "open", url: "https://publisher.example/downloads/" }],
    ["mailto:someone@example.org", { kind: "drop" }],
    ["orlenta://elsewhere/x", { kind: "drop" }],
    ["https://example.org/", { kind: "open", url: "https://example.org/" }],
  ])("%s from a page of a custom scheme", (href, expected) => {
    expect(outsideLinkAction(href, desktopPage, website)).toEqual(expected);
  });
});
