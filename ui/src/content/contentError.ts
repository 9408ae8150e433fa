/**
 * A failed content operation. The message is the sentence shown to the user, exactly as the
 * family words it; views print it in their alert region and offer a retry. Families whose
 * failures also carry a code (Scripture) extend it.
 */
export class ContentError extends Error {
  override name = "ContentError";
}
