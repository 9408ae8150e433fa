// Copying to the system clipboard, with the off-screen text area and the document's copy command
// as the fallback when the clipboard service is missing or refuses.

export const CLIPBOARD_UNAVAILABLE = "Clipboard copy was unavailable.";

function copyThroughTextArea(text: string): boolean {
  const area = document.createElement("textarea");
  area.value = text;
  area.readOnly = true;
  area.setAttribute("aria-hidden", "true");
  area.style.position = "fixed";
  area.style.left = "-9999px";
  area.style.top = "0";
  document.body.append(area);
  try {
    area.select();
    return document.execCommand("copy");
  } finally {
    area.remove();
  }
}

/** Writes text to the clipboard; fails with "Clipboard copy was unavailable." when both ways fail. */
export async function copyText(text: string): Promise<void> {
  try {
    if (!navigator.clipboard) throw new Error("no clipboard service");
    await navigator.clipboard.writeText(text);
    return;
  } catch {
    // The service is missing or refused (no permission, page not focused): use the copy command.
  }
  let copied = false;
  try {
    copied = copyThroughTextArea(text);
  } catch {
    copied = false;
  }
  if (!copied) throw new Error(CLIPBOARD_UNAVAILABLE);
}
