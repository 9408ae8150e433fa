// The catalog needs the connections and the reviewed records together; either failing fails it.
import { useEffect, useState } from "react";
import { reviewedConnections } from "../connections/reviewedConnections";
import { useConnectionsLoad } from "../connections/useConnectionsData";
import type { ConnectionRecord } from "../connections/connectionRecords";
import { loadReviewedRecords } from "./loadReviewedRecords";
import type { ReviewedRecord } from "./reviewedRecords";

type RecordsLoad = { readonly status: "loading" } | { readonly status: "failed" } | { readonly status: "loaded"; readonly records: readonly ReviewedRecord[] };

export type CatalogData =
  | { readonly status: "loading" }
  | { readonly status: "failed" }
  | { readonly status: "loaded"; readonly connections: readonly ConnectionRecord[]; readonly records: readonly ReviewedRecord[]; readonly reviewedInstalled: boolean };

function useReviewedRecords(installed: boolean): RecordsLoad {
  const [state, setState] = useState<RecordsLoad>(installed ? { status: "loading" } : { status: "loaded", records: [] });
  useEffect(() => {
    if (!installed) return;
    const controller = new AbortController();
    loadReviewedRecords({ signal: controller.signal }).then(
      (records) => setState({ status: "loaded", records }),
      () => {
        if (!controller.signal.aborted) setState({ status: "failed" });
      },
    );
    return () => controller.abort();
  }, [installed]);
  return state;
}

export function useCatalogData(): CatalogData {
  const reviewedInstalled = reviewedConnections() !== null;
  const connections = useConnectionsLoad();
  const records = useReviewedRecords(reviewedInstalled);
  if (connections.status === "failed" || records.status === "failed") return { status: "failed" };
  if (connections.status === "loading" || records.status === "loading") return { status: "loading" };
  return { status: "loaded", connections: connections.data.connections, records: records.records, reviewedInstalled };
}
