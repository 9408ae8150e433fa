// Loading the page's address at start and on every history step. Each load takes the next number
// of the request counter; answers and settle steps of superseded loads are dropped.

import { useCallback, useEffect, useRef, useState } from "react";
import { startAddressLoad, type AddressLoad, type LoadAnswer } from "./addressLoad";
import { currentLocation, freshLoad, type LoadedAddress } from "./loadedAddress";
import { stripLectionaryPanel } from "./readerAddress";
import type { SettleStep } from "./useSettleStep";
import type { StartState } from "./useWorkspaceStart";

/** What the rest of the workspace does when a load starts and when its content arrives. */
export interface LoadHandlers {
  started(load: AddressLoad): void;
  answered(answer: LoadAnswer): void;
}

export function useAddressLoading(start: StartState, handlers: LoadHandlers) {
  const [loaded, setLoaded] = useState<LoadedAddress>(() => freshLoad(0, start.location));
  const [settle, setSettle] = useState<SettleStep | null>(null);
  const counterRef = useRef(0);
  // The load runs from effects; it calls the handlers of the latest render.
  const handlersRef = useRef(handlers);
  useEffect(() => {
    handlersRef.current = handlers;
  });

  const isCurrent = useCallback((counter: number) => counterRef.current === counter, []);

  const load = useCallback((restoreY: number | null) => {
    counterRef.current += 1;
    const counter = counterRef.current;
    const stripped = stripLectionaryPanel(window.location.pathname, window.location.search);
    if (stripped !== null) window.history.replaceState(null, "", stripped);
    const plan = startAddressLoad(counter, currentLocation(), restoreY);
    setLoaded(plan.loaded);
    if (plan.settle) setSettle({ counter, ...plan.settle });
    handlersRef.current.started(plan);
    void plan.answer?.then((answer) => {
      if (counterRef.current !== counter) return;
      setLoaded((current) => ({ ...current, ...answer.patch, loading: false }));
      if (answer.settle) setSettle({ counter, ...answer.settle });
      handlersRef.current.answered(answer);
    });
  }, []);

  const { restoreY } = start;
  useEffect(() => {
    load(restoreY);
    const onHistoryStep = () => load(null);
    window.addEventListener("popstate", onHistoryStep);
    return () => {
      window.removeEventListener("popstate", onHistoryStep);
      counterRef.current += 1;
    };
  }, [load, restoreY]);

  /** Changes the shown state without a load (an error of typed input, a selection made in place). */
  const patchLoaded = useCallback((patch: Partial<LoadedAddress>) => setLoaded((current) => ({ ...current, ...patch })), []);

  return { loaded, settle, isCurrent, patchLoaded };
}
