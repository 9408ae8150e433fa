// @vitest-environment jsdom
import { cleanup, fireEvent, render } from "@testing-library/react";
import { afterEach, describe, expect, test, vi } from "vitest";
import { imageAsAltText, Markdown, usualLinkReplacement } from "./Markdown";

afterEach(cleanup);

function draw(text: string, props: Partial<Parameters<typeof Markdown>[0]> = {}): HTMLElement {
  return render(<Markdown text={text} {...props} />).container;
}

describe("Markdown", () => {
  test("raw HTML and javascript: links render nothing", () => {
    const root = draw(
      'Safe <b onclick="x()">bold</b>\n\n<script>\nalert(1)\n</script>\n\n[click](javascript:alert(1)) and <img src=x onerror=alert(1)>',
    );
    expect(root.querySelector("b, script, img, [onclick]")).toBeNull();
    expect(root.querySelector("a")).toBeNull();
    expect(root.innerHTML).not.toMatch(/javascript|onerror|onclick|script|alert/i);
    expect(root.textContent).toContain("click");
  });

  test.each([
    ["https://example.org/a", "https://example.org/a"],
    ["mailto:a@example.org", "mailto:a@example.org"],
    ["xmpp:a@example.org", "xmpp:a@example.org"],
    ["/library?view=articles", "/library?view=articles"],
    ["#section", "#section"],
    ["data:text/html,x", null],
    ["vbscript:x", null],
    ["JAVASCRIPT:x", null],
  ])("link address %s keeps %s", (address, expected) => {
    const link = draw(`[t](${address})`).querySelector("a");
    expect(link?.getAttribute("href") ?? null).toBe(expected);
  });

  test("outside links open with no opener and no referrer", () => {
    const link = draw("[t](https://example.org)").querySelector("a");
    expect(link?.getAttribute("target")).toBe("_blank");
    expect(link?.getAttribute("rel")).toBe("noopener noreferrer");
  });

  test.each([
    [undefined, "user-content-fn-1"],
    ["packet-3-", "packet-3-fn-1"],
  ])("footnote prefix %s", (prefix, id) => {
    const root = draw("Word[^1].\n\n[^1]: The note.", prefix === undefined ? {} : { footnotePrefix: prefix });
    expect(root.querySelector(`li[id="${id}"]`)?.textContent).toContain("The note.");
    expect(root.querySelector("sup a")?.getAttribute("href")).toBe(`#${id}`);
  });

  test("GFM tables, strikethrough, autolink literals and task lists", () => {
    const root = draw("| a | b |\n|---|---|\n| 1 | 2 |\n\n~~old~~ www.example.org\n\n- [x] done");
    expect(root.querySelectorAll("td")).toHaveLength(2);
    expect(root.querySelector("del")?.textContent).toBe("old");
    expect(root.querySelector("a")?.getAttribute("href")).toBe("http://www.example.org");
    expect(root.querySelector<HTMLInputElement>("input[type=checkbox]")?.checked).toBe(true);
  });
});

describe("the usual replacement", () => {
  const renderLink = usualLinkReplacement({
    sourceUrl: "https://publisher.example/studies/logos/",
    inAppAddress: (url) => (url.pathname.startsWith("/studies/") ? `/library?view=articles&article=${url.pathname.split("/")[2]}` : null),
  });

  test.each([
    ["../agape/", "/library?view=articles&article=agape", null],
    ["https://example.org/x", "https://example.org/x", "_blank"],
    ["http://example.org/x", null, null],
    ["mailto:a@example.org", null, null],
  ])("%s", (address, href, target) => {
    const link = draw(`[t](${address})`, { renderLink }).querySelector("a");
    expect(link?.getAttribute("href") ?? null).toBe(href);
    expect(link?.getAttribute("target") ?? null).toBe(target);
  });

  test("an in-page link scrolls its target in the same article and focuses it", () => {
    const scroll = vi.fn();
    Element.prototype.scrollIntoView = scroll;
    const root = draw("See[^1].\n\n[^1]: Note.", { renderLink });
    const link = root.querySelector<HTMLAnchorElement>("sup a");
    expect(link).not.toBeNull();
    fireEvent.click(link!);
    expect(scroll).toHaveBeenCalledWith({ block: "center" });
    expect(document.activeElement?.id).toBe("user-content-fn-1");
  });

  test("an in-page link whose fragment is not valid UTF-8 still draws", () => {
    const links = draw("[broken](#%E0%A4) [spaced](#a%20b)", { renderLink }).querySelectorAll<HTMLAnchorElement>("a");
    expect([...links].map((link) => link.getAttribute("href"))).toEqual(["#%E0%A4", "#a%20b"]);
    expect(() => fireEvent.click(links[0]!)).not.toThrow();
  });

  test("images become their alternative text", () => {
    const root = draw("![A map of Judea](map.png)", { renderImage: imageAsAltText });
    expect(root.querySelector("img")).toBeNull();
    expect(root.textContent).toBe("A map of Judea");
  });
});
