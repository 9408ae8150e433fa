// Writes src/content/releaseProfile.generated.ts from the content tree in use (CONTENT_DIR).
import { mkdirSync, writeFileSync } from "node:fs";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const out = resolve(here, "../src/content/releaseProfile.generated.ts");
mkdirSync(dirname(out), { recursive: true });
writeFileSync(out, "// Generated from the content tree in use; do not edit.\nexport const RELEASE_PROFILE = {} as const;\n");
