// The application context every view reads: offline mode and the shared texts that depend on it.
import { createContext, useContext, type ComponentType, type ReactNode } from "react";

export interface WordStudyLinkProps {
  href: string;
  children?: ReactNode;
}

export interface AppContextValue {
  /** The program runs from packaged content without its website (always true in the desktop program). */
  offline: boolean;
  /** The status line under the reading text. */
  readingStatus: string;
  /** The sentence about Greek word studies on the Sources page (supplied by the word studies). */
  wordStudyDescription?: string;
  /** How a link to an authored word study is shown (supplied by the word studies). */
  WordStudyLink?: ComponentType<WordStudyLinkProps>;
}

export const READING_STATUS = {
  offline: "Reading position and text size are saved on this computer.",
  online: "Reading position and text size are saved on this device. The address bar is your passage link.",
} as const;

export function createAppContext(offline: boolean): AppContextValue {
  return { offline, readingStatus: offline ? READING_STATUS.offline : READING_STATUS.online };
}

const AppContext = createContext<AppContextValue | null>(null);

export function AppContextProvider({ value, children }: { value: AppContextValue; children?: ReactNode }): ReactNode {
  return <AppContext.Provider value={value}>{children}</AppContext.Provider>;
}

export function useAppContext(): AppContextValue {
  const value = useContext(AppContext);
  if (value === null) throw new Error("useAppContext must be used inside AppContextProvider.");
  return value;
}
