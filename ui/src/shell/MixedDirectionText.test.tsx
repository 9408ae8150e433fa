// @vitest-environment jsdom
import { render } from "@testing-library/react";
import { expect, test } from "vitest";
import { MixedDirectionText } from "./MixedDirectionText";

test("Hebrew runs are isolated right-to-left spans; the callback gets each piece's offset", () => {
  const seen: Array<[string, number]> = [];
  const { container } = render(
    <MixedDirectionText
      text="see אב here"
      renderPiece={(text, start) => {
        seen.push([text, start]);
        return text.toUpperCase();
      }}
    />,
  );
  expect(container.innerHTML).toBe('SEE <span dir="rtl" class="hebrew-run">אב</span> HERE');
  expect(seen).toEqual([["see ", 0], ["אב", 4], [" here", 6]]);
});
