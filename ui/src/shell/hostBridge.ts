// The bridge to the desktop host's services. The host injects a frozen `__ORLENTA_HOST__` global at
// document start; outside the desktop program it is absent and no host call is ever made.

export interface HostBridge {
  invoke(command: string, args?: object): Promise<unknown>;
  /** False in a copy that its package manager updates: it has no updater service. */
  selfUpdate: boolean;
}

declare global {
  interface Window {
    __ORLENTA_HOST__?: HostBridge;
  }
}

function hostBridge(): HostBridge | undefined {
  return typeof window === "undefined" ? undefined : window.__ORLENTA_HOST__;
}

/** True inside the desktop program, where the host bridge is present. */
export function isDesktopHost(): boolean {
  return hostBridge() !== undefined;
}

/** True inside a desktop program that updates itself. */
export function hostUpdatesItself(): boolean {
  return hostBridge()?.selfUpdate === true;
}

/**
 * Calls a host service ("plugin:{service}|{command}"). Resolves with the service's result or fails
 * with its error text; outside the desktop program it fails without calling anything.
 */
export async function invokeHost(command: string, args?: object): Promise<unknown> {
  const bridge = hostBridge();
  if (!bridge) throw new Error(`The desktop host is not available for ${command}.`);
  try {
    return await bridge.invoke(command, args);
  } catch (error) {
    throw new Error(hostErrorText(error));
  }
}

function hostErrorText(error: unknown): string {
  if (error instanceof Error) return error.message;
  if (typeof error === "string") return error;
  return JSON.stringify(error) ?? "The desktop host reported an error.";
}
