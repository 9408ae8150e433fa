// Printing through the page's print dialog, and the self-contained HTML copy offered as a download.
import documentStyles from "./packetDocument.css?raw";

export const PRINT_FAILED = "The print dialog could not be opened. Save the printable HTML and open it in a browser.";
export const EXPORT_FILE_NAME = "orlenta-study-packet.html";
export const EXPORT_TYPE = "text/html; charset=utf-8";
/** How long the download address stays valid. */
export const EXPORT_ADDRESS_LIFETIME_MS = 10_000;

/** Opens the print dialog; the failure sentence when there is none or it throws, else null. */
export function printPage(print: (() => void) | undefined): string | null {
  if (typeof print !== "function") return PRINT_FAILED;
  try {
    print();
    return null;
  } catch {
    return PRINT_FAILED;
  }
}

const CHARACTER_REFERENCES: Readonly<Record<string, string>> = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&#39;" };

export function escapeHtml(text: string): string {
  return text.replace(/[&<>"']/g, (character) => CHARACTER_REFERENCES[character] ?? character);
}

const EXPORT_RULES = "body{margin:0;background:#fff}.packet-preview{border:none}.packet-sources{font-size:10pt}";

/** The complete document: the packet stylesheet, the export rules and the preview's markup. */
export function exportDocument(title: string, previewMarkup: string): string {
  return (
    '<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n' +
    '<meta name="viewport" content="width=device-width, initial-scale=1">\n' +
    `<title>${escapeHtml(title)}</title>\n<style>\n${documentStyles}\n${EXPORT_RULES}\n</style>\n</head>\n<body>\n` +
    `${previewMarkup}\n</body>\n</html>\n`
  );
}

/** The preview's markup with the imprint written in as a data: address, so the copy needs no request. */
export function selfContainedMarkup(preview: HTMLElement, imprintDataAddress: string): string {
  const copy = preview.cloneNode(true) as HTMLElement;
  for (const image of copy.querySelectorAll("img")) image.setAttribute("src", imprintDataAddress);
  for (const script of copy.querySelectorAll("script")) script.remove();
  return copy.outerHTML;
}

/** The image file as a data: address. */
export async function dataAddress(path: string, signal?: AbortSignal): Promise<string> {
  const response = await fetch(path, signal ? { signal } : {});
  if (!response.ok) throw new Error(`${path}: ${response.status}`);
  const bytes = new Uint8Array(await response.arrayBuffer());
  let binary = "";
  for (let start = 0; start < bytes.length; start += 0x8000) binary += String.fromCharCode(...bytes.subarray(start, start + 0x8000));
  return `data:${response.headers.get("content-type") ?? "image/png"};base64,${btoa(binary)}`;
}

/** Offers the text as a download; its address is released after ten seconds. */
export function offerDownload(html: string, schedule: (release: () => void, ms: number) => void = (release, ms) => setTimeout(release, ms)): void {
  const address = URL.createObjectURL(new Blob([html], { type: EXPORT_TYPE }));
  const link = document.createElement("a");
  link.href = address;
  link.download = EXPORT_FILE_NAME;
  link.rel = "noopener";
  document.body.append(link);
  link.click();
  link.remove();
  schedule(() => URL.revokeObjectURL(address), EXPORT_ADDRESS_LIFETIME_MS);
}
