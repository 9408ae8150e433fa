// Character references of the dictionary's XML attributes.

const NAMED: Readonly<Record<string, string>> = { amp: "&", quot: '"', apos: "'", lt: "<", gt: ">" };

/** Replaces numeric references and the five XML names (any letter case); other entities stay. */
export function decodeEntities(text: string): string {
  return text.replace(/&(#x([0-9a-f]+)|#([0-9]+)|([a-z]+));/gi, (whole, _body, hex?: string, decimal?: string, name?: string) => {
    if (name !== undefined) return NAMED[name.toLowerCase()] ?? whole;
    const codePoint = hex !== undefined ? Number.parseInt(hex, 16) : Number(decimal);
    return codePoint <= 0x10ffff ? String.fromCodePoint(codePoint) : whole;
  });
}
