// @vitest-environment jsdom
import { render } from "@testing-library/react";
import { expect, test } from "vitest";
import { AppContextProvider, createAppContext, READING_STATUS, useAppContext } from "./appContext";

function Status() {
  return <p>{useAppContext().readingStatus}</p>;
}

test.each([
  [true, READING_STATUS.offline],
  [false, READING_STATUS.online],
])("offline %s gives its reading status", (offline, status) => {
  const { container } = render(
    <AppContextProvider value={createAppContext(offline)}>
      <Status />
    </AppContextProvider>,
  );
  expect(container.textContent).toBe(status);
});

test("the hook throws outside its provider", () => {
  expect(() => render(<Status />)).toThrow("useAppContext must be used inside AppContextProvider.");
});
