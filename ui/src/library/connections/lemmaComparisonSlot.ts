// The place in a chosen word's details where the Septuagint subsystem draws its comparison of
// Septuagint and New Testament lemmas; empty until that subsystem installs it.
import type { ComponentType } from "react";
import type { GreekToken } from "../../greek/greekToken";

export type LemmaComparison = ComponentType<{ readonly token: GreekToken; readonly fromSeptuagint: boolean }>;

let installed: LemmaComparison | null = null;

export function installLemmaComparison(component: LemmaComparison): void {
  installed = component;
}

export function lemmaComparison(): LemmaComparison | null {
  return installed;
}
