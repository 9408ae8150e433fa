// The interface faces every first screen draws (titles and controls), asked for as soon as the
// script runs instead of when the first layout finds text in them. The reading text is in a system face.

const FIRST_SCREEN_FACES = ['600 1em "Source Serif 4"', '1em "Source Sans 3"'];

export function requestFirstScreenFonts(): void {
  if (typeof document.fonts?.load !== "function") return;
  for (const face of FIRST_SCREEN_FACES) {
    // A face that cannot be loaded leaves the stylesheet's next family, and the failed request is
    // already in the console; there is nothing further to report from here.
    document.fonts.load(face).then(undefined, () => undefined);
  }
}
