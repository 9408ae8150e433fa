// The built interface packed into the table: one start document, one script module, one
// stylesheet (and later the search worker), with nothing inline.
import { readdirSync, readFileSync } from "node:fs";
import { join, relative } from "node:path";
import { expect, test } from "vitest";
import { UI_DIST_DIR } from "./harness";

function filesBelow(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? filesBelow(join(dir, entry.name)) : [relative(UI_DIST_DIR, join(dir, entry.name))],
  );
}

test("the build holds the start document, one module and one stylesheet", () => {
  const files = filesBelow(UI_DIST_DIR).filter((file) => !/^assets\/search\.worker-[\w-]+\.js$/.test(file));
  const pattern = /^(index\.html|assets\/index-[\w-]+\.(js|css))$/;
  expect(files.filter((file) => !pattern.test(file))).toEqual([]);
  expect(files.map((file) => file.replace(/index-[\w-]+\./, "index-{hash}.")).sort()).toEqual([
    "assets/index-{hash}.css",
    "assets/index-{hash}.js",
    "index.html",
  ]);
});

test("the start document names its parts and has no inline script or style", () => {
  const html = readFileSync(join(UI_DIST_DIR, "index.html"), "utf8");
  expect(html).toMatch(/<html lang="en">/);
  expect(html).toMatch(/<meta charset="utf-8"/i);
  expect(html).toMatch(/<meta name="viewport" content="width=device-width, initial-scale=1"/);
  expect(html).toMatch(/<meta name="description" content="A biblical study environment from Calvenor\."/);
  expect(html).toMatch(/<title>Orlenta<\/title>/);
  expect(html).toMatch(/<script type="module" crossorigin src="\/assets\/index-[\w-]+\.js"><\/script>/);
  expect(html).toMatch(/<link rel="stylesheet" crossorigin href="\/assets\/index-[\w-]+\.css">/);
  expect(html).toMatch(/<div id="root"><\/div>/);
  expect(html.match(/<script/g)).toHaveLength(1);
  expect(html).not.toMatch(/<style|\son\w+=/i);
});
