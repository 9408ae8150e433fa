/** SHA-256 of the BSB text chapter audio is timed against, over the content tree; null without BSB. */
export function timedTextSha256(tree: string): string | null;
