// The rules of the update notice: when a quiet check is due, how progress events become a
// percentage, and how the notice moves between its states. Pure functions, no host and no DOM.

export const CHECK_INTERVAL_MS = 86_400_000;
export const CHECK_TIMEOUT_MS = 30_000;

export const UPDATE_TEXTS = {
  area: "Application updates",
  checkButton: "Check for updates",
  checking: "Checking for updates…",
  upToDate: (version: string) => `Orlenta ${version} is up to date.`,
  available: (version: string) => `Orlenta ${version} is available.`,
  downloadAndInstall: "Download and install",
  later: "Later",
  close: "Close",
  downloading: "Downloading verified update…",
  restarting: "Update installed. Restarting…",
  checkFailed: "The update service could not be reached. Try again later.",
  installFailed: "The verified update could not be installed. Your current version is unchanged.",
  restartFailed: "The update is installed. Close Orlenta and open it again to use the new version.",
} as const;

/** What a successful check returns when a newer release exists. */
export interface UpdateRecord {
  rid: number;
  currentVersion: string;
  version: string;
  date: string | null;
  body: string | null;
  rawJson: unknown;
}

/** A message of the download's progress channel. */
export type DownloadEvent =
  | { event: "Started"; data?: { contentLength?: number | null } }
  | { event: "Progress"; data: { chunkLength: number } }
  | { event: "Finished" };

export type UpdateStatus = "idle" | "checking" | "current" | "available" | "downloading" | "restarting" | "error";

export type CheckKind = "quiet" | "manual";

export interface DownloadProgress {
  /** Announced size in bytes; 0 when the server gave none. */
  total: number;
  received: number;
  /** Whole percentage 0–100, or null while the size is unknown. */
  percent: number | null;
}

export interface UpdateState {
  status: UpdateStatus;
  /** The running version; empty until known. */
  appVersion: string;
  update: UpdateRecord | null;
  progress: DownloadProgress | null;
  message: string;
}

export const INITIAL_UPDATE_STATE: UpdateState = {
  status: "idle",
  appVersion: "",
  update: null,
  progress: null,
  message: "",
};

/**
 * Whether a quiet check is due: the stored last-check time (milliseconds since 1970, as text) is
 * missing, not a number, or at least 24 hours before `now`.
 */
export function isCheckDue(storedLastCheck: string | null, now: number): boolean {
  if (storedLastCheck === null || storedLastCheck.trim() === "") return true;
  const lastCheck = Number(storedLastCheck);
  if (!Number.isFinite(lastCheck)) return true;
  return now - lastCheck >= CHECK_INTERVAL_MS;
}

function percentOf(received: number, total: number): number | null {
  if (total <= 0) return null;
  return Math.min(100, Math.round((received * 100) / total));
}

/** The progress after one channel message. */
export function applyDownloadEvent(progress: DownloadProgress | null, message: DownloadEvent): DownloadProgress {
  const current = progress ?? { total: 0, received: 0, percent: null };
  switch (message.event) {
    case "Started": {
      const total = message.data?.contentLength ?? 0;
      // Without a size nothing can be measured: no bar, only the message.
      return { total, received: 0, percent: total > 0 ? 0 : null };
    }
    case "Progress": {
      const received = current.received + message.data.chunkLength;
      return { ...current, received, percent: percentOf(received, current.total) };
    }
    default:
      return { ...current, percent: 100 };
  }
}

export type UpdateAction =
  | { type: "version-known"; version: string }
  | { type: "check-started" }
  | { type: "check-found"; update: UpdateRecord }
  | { type: "check-none"; kind: CheckKind }
  | { type: "check-failed"; kind: CheckKind }
  | { type: "download-started" }
  | { type: "download-event"; message: DownloadEvent }
  | { type: "installed" }
  | { type: "install-failed" }
  | { type: "restart-failed" }
  | { type: "dismissed" };

export function updateReducer(state: UpdateState, action: UpdateAction): UpdateState {
  switch (action.type) {
    case "version-known":
      return { ...state, appVersion: action.version };
    case "check-started":
      return { ...state, status: "checking", message: "" };
    case "check-found":
      return { ...state, status: "available", update: action.update };
    case "check-none":
      return { ...state, status: action.kind === "manual" ? "current" : "idle" };
    case "check-failed":
      return action.kind === "manual"
        ? { ...state, status: "error", message: UPDATE_TEXTS.checkFailed }
        : { ...state, status: "idle", message: "" };
    case "download-started":
      return { ...state, status: "downloading", message: UPDATE_TEXTS.downloading, progress: null };
    case "download-event":
      return { ...state, progress: applyDownloadEvent(state.progress, action.message) };
    case "installed":
      return { ...state, status: "restarting", message: UPDATE_TEXTS.restarting };
    case "install-failed":
      return { ...state, status: "error", message: UPDATE_TEXTS.installFailed };
    case "restart-failed":
      // The new version is already in place, so the install message would be untrue here.
      return { ...state, status: "error", message: UPDATE_TEXTS.restartFailed };
    case "dismissed":
      return { ...state, status: "idle", update: null, progress: null, message: "" };
  }
}

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function optionalText(value: unknown): string | null {
  return typeof value === "string" ? value : null;
}

/**
 * The update record of a check's answer: null for "no newer release"; an error for an answer that
 * is neither (the check then counts as failed).
 */
export function readCheckAnswer(answer: unknown): UpdateRecord | null {
  if (answer === null || answer === undefined) return null;
  if (
    !isObject(answer) ||
    typeof answer.rid !== "number" ||
    typeof answer.version !== "string" ||
    typeof answer.currentVersion !== "string"
  ) {
    throw new Error("The update service answered with an unknown record.");
  }
  return {
    rid: answer.rid,
    currentVersion: answer.currentVersion,
    version: answer.version,
    date: optionalText(answer.date),
    body: optionalText(answer.body),
    rawJson: answer.rawJson,
  };
}

/**
 * A channel message. Any event other than "Started" and "Progress" counts as the end of the
 * download; a "Progress" without its length is ignored (null).
 */
export function readDownloadEvent(message: unknown): DownloadEvent | null {
  if (!isObject(message)) return null;
  const data = isObject(message.data) ? message.data : undefined;
  switch (message.event) {
    case "Started":
      return { event: "Started", data: { contentLength: typeof data?.contentLength === "number" ? data.contentLength : null } };
    case "Progress":
      return typeof data?.chunkLength === "number" ? { event: "Progress", data: { chunkLength: data.chunkLength } } : null;
    default:
      return { event: "Finished" };
  }
}
