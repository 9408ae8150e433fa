/** Files whose stored bytes are gzip-compressed JSON. */
export function isGzipPath(path: string): boolean {
  return path.endsWith(".bin");
}

/** The bytes of a gzip stream decompressed by the platform's decompression service. */
export async function gunzip(bytes: ArrayBuffer): Promise<ArrayBuffer> {
  const stream = new Response(bytes).body!.pipeThrough(new DecompressionStream("gzip"));
  return new Response(stream).arrayBuffer();
}
