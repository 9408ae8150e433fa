// Loading states of the connection inventories, the reviewed layer and one publisher citation.
import { useEffect, useState } from "react";
import type { NotePart } from "../../shell/NoteContent";
import type { ConnectionRecord } from "./connectionRecords";
import { loadConnections, type LoadedConnections } from "./loadConnections";
import { reviewedConnections, type ReviewedLayer } from "./reviewedConnections";
import { publisherCitation } from "./publisherCitation";

export type ConnectionsLoad =
  | { readonly status: "loading" }
  | { readonly status: "failed"; readonly message: string }
  | { readonly status: "loaded"; readonly data: LoadedConnections };

const messageOf = (error: unknown): string => (error instanceof Error ? error.message : String(error));

/** The inventories, requested afresh by every panel or reading view that opens. */
export function useConnectionsLoad(): ConnectionsLoad {
  const [state, setState] = useState<ConnectionsLoad>({ status: "loading" });
  useEffect(() => {
    const controller = new AbortController();
    loadConnections({ signal: controller.signal }).then(
      (data) => setState({ status: "loaded", data }),
      (error: unknown) => {
        if (!controller.signal.aborted) setState({ status: "failed", message: messageOf(error) });
      },
    );
    return () => controller.abort();
  }, []);
  return state;
}

export function useReviewedLayer(): ReviewedLayer {
  const [layer, setLayer] = useState<ReviewedLayer>(() => (reviewedConnections() === null ? { status: "not-installed" } : { status: "loading" }));
  useEffect(() => {
    const reviewed = reviewedConnections();
    if (reviewed === null) return;
    const controller = new AbortController();
    reviewed.load(controller.signal).then(
      (records) => setLayer({ status: "loaded", records }),
      () => {
        if (!controller.signal.aborted) setLayer({ status: "failed" });
      },
    );
    return () => controller.abort();
  }, []);
  return layer;
}

/** The structured note of a connection once read; null while reading, when absent or when the read failed. */
export function usePublisherCitation(connection: ConnectionRecord, open: boolean): readonly NotePart[] | null {
  const [citation, setCitation] = useState<{ id: string; parts: readonly NotePart[] | null } | null>(null);
  useEffect(() => {
    if (!open) return;
    let current = true;
    publisherCitation(connection).then(
      (parts) => current && setCitation({ id: connection.id, parts }),
      () => current && setCitation({ id: connection.id, parts: null }),
    );
    return () => {
      current = false;
    };
  }, [connection, open]);
  return citation?.id === connection.id ? citation.parts : null;
}
