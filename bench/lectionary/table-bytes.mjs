// Bytes the calendar table adds to the built script module (ui/dist), raw and Brotli-packed as
// orlenta-pack stores it (quality 11, large window): the module with and without the table's text.
import { readdirSync, readFileSync } from "node:fs";
import { brotliCompressSync, constants } from "node:zlib";
import { fileURLToPath } from "node:url";

const assets = fileURLToPath(new URL("../../ui/dist/assets/", import.meta.url));
const script = readdirSync(assets).find((name) => name.endsWith(".js"));
const text = readFileSync(assets + script, "utf8");
const start = text.indexOf('`[1,1,"lcms-calendars-');
if (start < 0) throw new Error("the built script module holds no calendar table");
const end = text.indexOf("`", start + 1) + 1;
const without = text.slice(0, start) + "``" + text.slice(end);
const packed = (value) =>
  brotliCompressSync(Buffer.from(value), { params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_LGWIN]: 24 } }).length;
console.log(`table text in ${script}: ${Buffer.byteLength(text) - Buffer.byteLength(without)} bytes raw, ${packed(text) - packed(without)} bytes packed`);
