// The worker's side of Scripture search: prepares each edition's index once from its files and
// answers queries against it.

import { prepareIndex, searchPrepared, type PreparedIndex } from "./preparedIndex";
import { searchEntriesOf } from "./searchEntries";
import { SCRIPTURE_CHANNEL, type ScriptureSearchReply, type ScriptureSearchRequest } from "./searchMessages";

const prepared = new Map<string, PreparedIndex>();

function parsedFiles(files: readonly ArrayBuffer[]): unknown[] | null {
  const decoder = new TextDecoder("utf-8", { fatal: true });
  try {
    return files.map((file) => JSON.parse(decoder.decode(file)) as unknown);
  } catch (error) {
    // The page reports every unreadable index the same way; the cause is not shown.
    if (error instanceof SyntaxError || error instanceof TypeError) return null;
    throw error;
  }
}

export function handleScriptureSearchMessage(message: ScriptureSearchRequest, post: (reply: ScriptureSearchReply) => void): void {
  const { request } = message;
  if (message.kind === "prepare") {
    const files = parsedFiles(message.files);
    const entries = files && searchEntriesOf(files);
    if (entries) prepared.set(message.index, prepareIndex(entries));
    post({ channel: SCRIPTURE_CHANNEL, request, ok: entries !== null });
    return;
  }
  const index = prepared.get(message.index);
  post(
    index === undefined
      ? { channel: SCRIPTURE_CHANNEL, request, ok: false }
      : { channel: SCRIPTURE_CHANNEL, request, ok: true, result: searchPrepared(index, message.query, message.filter, message.page) },
  );
}
