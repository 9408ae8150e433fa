// The desktop host's calls the update notice makes. Only used inside the desktop program.
import { invokeHost } from "../hostBridge";
import { CHECK_TIMEOUT_MS, readCheckAnswer, readDownloadEvent, type DownloadEvent, type UpdateRecord } from "./updateRules";

export async function readAppVersion(): Promise<string> {
  const version = await invokeHost("plugin:app|version");
  if (typeof version !== "string") throw new Error("The desktop host answered no version.");
  return version;
}

/** The newer release, or null when there is none. */
export async function checkForUpdate(): Promise<UpdateRecord | null> {
  return readCheckAnswer(await invokeHost("plugin:updater|check", { timeout: CHECK_TIMEOUT_MS }));
}

/** Resolves once the verified update is installed; progress arrives on `onEvent`. */
export async function downloadAndInstall(rid: number, onEvent: (message: DownloadEvent) => void): Promise<void> {
  await invokeHost("plugin:updater|download_and_install", {
    rid,
    onEvent: (message: unknown) => {
      const event = readDownloadEvent(message);
      if (event) onEvent(event);
    },
  });
}

export async function releaseUpdate(rid: number): Promise<void> {
  await invokeHost("plugin:resources|close", { rid });
}

export async function restartApp(): Promise<void> {
  await invokeHost("plugin:process|restart");
}
