// The messages of the "library" channel of the one search worker.
import type { SearchReply, SearchRequest } from "./searchTypes";

export const LIBRARY_CHANNEL = "library";

export type LibrarySearchMessage = SearchRequest & { readonly channel: typeof LIBRARY_CHANNEL };
export type LibrarySearchReplyMessage = SearchReply & { readonly channel: typeof LIBRARY_CHANNEL };
