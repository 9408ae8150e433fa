// @vitest-environment jsdom
import { afterEach, expect, test, vi } from "vitest";
import { installOutsideLinkHandler, WEBSITE_OPEN_FAILED, type OutsideLinkServices } from "./outsideLinkHandler";

let remove: () => void = () => undefined;
afterEach(() => {
  remove();
  document.body.replaceChildren();
});

function services(desktop: boolean, hostResult: Promise<unknown> = Promise.resolve(null)) {
  return {
    isDesktop: () => desktop,
    openInHost: vi.fn<OutsideLinkServices["openInHost"]>(() => hostResult),
    openInNewContext: vi.fn<OutsideLinkServices["openInNewContext"]>(),
    alert: vi.fn<OutsideLinkServices["alert"]>(),
  };
}

/** Clicks a span inside a link and reports whether later handlers saw it and whether it was cancelled. */
function clickInside(href: string): { reachedLink: boolean; cancelled: boolean } {
  const link = document.createElement("a");
  link.href = href;
  const inner = document.createElement("span");
  link.append(inner);
  document.body.append(link);
  let reachedLink = false;
  link.addEventListener("click", (event) => {
    reachedLink = true;
    event.preventDefault();
  });
  const event = new MouseEvent("click", { bubbles: true, cancelable: true });
  const cancelled = !inner.dispatchEvent(event) && !reachedLink;
  return { reachedLink, cancelled };
}

test("in-app links proceed to the other click handlers", () => {
  const deps = services(false);
  remove = installOutsideLinkHandler(document, deps);
  expect(clickInside("/library")).toEqual({ reachedLink: true, cancelled: false });
  expect(deps.openInNewContext).not.toHaveBeenCalled();
});

test("outside links are cancelled before any other handler runs", () => {
  const deps = services(false);
  remove = installOutsideLinkHandler(document, deps);
  expect(clickInside("https://example.org/")).toEqual({ reachedLink: false, cancelled: true });
  expect(clickInside("mailto:a@example.org")).toEqual({ reachedLink: false, cancelled: true });
  expect(deps.openInNewContext.mock.calls).toEqual([["https://example.org/"]]);
});

test("inside the desktop program a failed opening shows the alert", async () => {
  const deps = services(true, Promise.reject(new Error("no browser")));
  remove = installOutsideLinkHandler(document, deps);
  clickInside("https://example.org/");
  await vi.waitFor(() => expect(deps.alert).toHaveBeenCalledWith(WEBSITE_OPEN_FAILED));
  expect(deps.openInHost).toHaveBeenCalledWith("https://example.org/");
  expect(deps.openInNewContext).not.toHaveBeenCalled();
});
