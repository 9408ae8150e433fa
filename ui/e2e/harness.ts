// Shared browser-test harness: Debian's Chromium driven by playwright-core against orlenta-serve,
// which answers from a table packed out of a content tree and the built interface (ui/dist).
// Every process and temporary folder a test starts is recorded and removed by closeAll().
//
//   afterAll(closeAll);
//   const server = await serveFixture({ copy: [...SHELL_ASSET_FOLDERS, "corpus/bsb-2026-09-05-m2-v1"] });
//   const { page, problems } = await openPage(await launchBrowser());
//   await page.goto(server.url("/read/JHN/3?translation=BSB"));
//   expect(problems.list).toEqual([]);
// A tree whose files differ from the sample needs an interface built with its own release profile:
// serveFixtureWithProfile(tree) builds one (cached per tree) and serves the tree with it.
import { spawn, spawnSync, type ChildProcess } from "node:child_process";
import { createHash } from "node:crypto";
import { cpSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium, type BrowserContext, type Page } from "playwright-core";
import { afterAll, beforeAll } from "vitest";

export const UI_DIR = resolve(dirname(fileURLToPath(import.meta.url)), "..");
export const UI_DIST_DIR = join(UI_DIR, "dist");
/** The interface built with the offline flag off (npm run build:online-test), for tests only. */
export const UI_ONLINE_TEST_DIR = join(UI_DIR, "dist-online-test");
export const BUILD_DIR = resolve(UI_DIR, process.env.ORLENTA_BUILD ?? "../build");
export const SAMPLE_CONTENT_DIR = resolve(UI_DIR, process.env.CONTENT_DIR ?? "../../shared/sample-content");
export const PACK_TOOL = join(BUILD_DIR, "src/content/orlenta-pack");
export const SERVE_TOOL = join(BUILD_DIR, "src/content/orlenta-serve");
/** The table `make build` writes from the sample tree and the interface. */
export const SAMPLE_PACK_FILE = join(BUILD_DIR, "pack/orlenta.orlpack");
export const CHROMIUM_PATH = "/usr/bin/chromium";

export const CHROMIUM_FLAGS = [
  "--headless",
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--no-first-run",
];

const cleanups: Array<() => Promise<void> | void> = [];
const children = new Set<ChildProcess>();

// A test file that dies without closeAll() must not leave servers behind.
process.once("exit", () => {
  for (const child of children) child.kill("SIGKILL");
});

function onClose(cleanup: () => Promise<void> | void): void {
  cleanups.push(cleanup);
}

/** Stops every server and browser and removes every temporary folder, newest first. */
export async function closeAll(): Promise<void> {
  while (cleanups.length > 0) {
    const cleanup = cleanups.pop();
    if (cleanup) await cleanup();
  }
}

export function makeTempDir(label: string): string {
  const dir = mkdtempSync(join(tmpdir(), `orlenta-${label}-`));
  onClose(() => rmSync(dir, { recursive: true, force: true }));
  return dir;
}

function requireFile(path: string, hint: string): void {
  if (!existsSync(path)) throw new Error(`${path} is missing: ${hint}`);
}

// ---------------------------------------------------------------------------------------------
// Content trees

export interface FixtureTree {
  /** Folders of the sample tree copied as they are, e.g. "branding/calvenor-imprint-v1". */
  copy?: readonly string[];
  /** Files written into the tree: path below the root → text, or a value written as JSON. */
  files?: Readonly<Record<string, string | object>>;
}

/** The imprint and interface fonts every page draws; a fixture without them logs failed loads. */
export const SHELL_ASSET_FOLDERS = ["branding/calvenor-imprint-v1", "fonts/orlenta-ui-v1"] as const;

/** Writes a small content tree into a temporary folder and returns its path. */
export function makeFixtureTree(tree: FixtureTree): string {
  const root = makeTempDir("tree");
  for (const folder of tree.copy ?? []) {
    const source = join(SAMPLE_CONTENT_DIR, folder);
    requireFile(source, "the sample content tree lacks this folder");
    cpSync(source, join(root, folder), { recursive: true });
  }
  for (const [path, value] of Object.entries(tree.files ?? {})) {
    const target = join(root, path);
    mkdirSync(dirname(target), { recursive: true });
    writeFileSync(target, typeof value === "string" ? value : JSON.stringify(value));
  }
  return root;
}

/** Packs a content tree together with the built interface (ui/dist unless given) into a temporary folder; returns the table's path. */
export function packContent(contentDir: string, interfaceDir: string = UI_DIST_DIR): string {
  requireFile(PACK_TOOL, "build the native tools first (make native, or ORLENTA_BUILD=<build folder>)");
  const build = interfaceDir === UI_ONLINE_TEST_DIR ? "npm run build:online-test" : "npm run build";
  requireFile(join(interfaceDir, "index.html"), `build the interface first (${build})`);
  const outDir = makeTempDir("pack");
  const result = spawnSync(PACK_TOOL, [contentDir, interfaceDir, outDir], { encoding: "utf8" });
  if (result.status !== 0) {
    throw new Error(`orlenta-pack failed (${result.status ?? result.signal}): ${result.stderr}`);
  }
  const packFile = join(outDir, "orlenta.orlpack");
  requireFile(packFile, "orlenta-pack wrote no table");
  return packFile;
}

// ---------------------------------------------------------------------------------------------
// The interface built for a content tree

// The built interface pins what it checks of its tree (releases, counts, digests) in its release
// profile; a tree that differs from the sample needs an interface built with its own profile.
const PROFILE_SCRIPT = join(UI_DIR, "scripts/write-release-profile.mjs");
const VITE_CLI = join(UI_DIR, "node_modules/vite/bin/vite.js");
const interfaceBuilds = new Map<string, Promise<string>>();

function treeDigest(contentDir: string): string {
  const hash = createHash("sha256");
  const visit = (dir: string): void => {
    for (const entry of readdirSync(dir, { withFileTypes: true }).sort((a, b) => (a.name < b.name ? -1 : 1))) {
      const path = join(dir, entry.name);
      if (entry.isDirectory()) visit(path);
      else hash.update(`${relative(contentDir, path)}\0`).update(readFileSync(path)).update("\0");
    }
  };
  visit(contentDir);
  return hash.digest("hex");
}

function run(command: string, args: readonly string[], env: NodeJS.ProcessEnv): Promise<void> {
  return new Promise((done, fail) => {
    const child = spawn(command, args, { cwd: UI_DIR, env, stdio: ["ignore", "ignore", "pipe"] });
    children.add(child);
    let errors = "";
    child.stderr?.on("data", (chunk: Buffer) => (errors += chunk.toString("utf8")));
    child.once("error", fail);
    child.once("exit", (code, signal) => {
      children.delete(child);
      if (code === 0) done();
      else fail(new Error(`${args.join(" ")} failed (${code ?? signal}): ${errors}`));
    });
  });
}

/**
 * Builds the interface (vite build only, as shipped) with the release profile of a content tree
 * into a temporary folder and returns it; trees with the same files share one build. Test files
 * running side by side build at the same time, each into its own folder: Vite's guard against a
 * second build of the same project is off.
 */
export function buildInterfaceForTree(contentDir: string): Promise<string> {
  const key = treeDigest(contentDir);
  const cached = interfaceBuilds.get(key);
  if (cached) return cached;
  const dir = makeTempDir("interface");
  onClose(() => {
    interfaceBuilds.delete(key);
  });
  const profile = join(dir, "releaseProfile.ts");
  const outDir = join(dir, "dist");
  const env = { ...process.env, CONTENT_DIR: contentDir, NODE_ENV: "production", ORLENTA_RELEASE_PROFILE: profile };
  const build = run(process.execPath, [PROFILE_SCRIPT, profile], env)
    .then(() => run(process.execPath, [VITE_CLI, "build", "--outDir", outDir, "--emptyOutDir", "--logLevel", "error", "--bypass-lock"], env))
    .then(() => outDir);
  interfaceBuilds.set(key, build);
  return build;
}

// ---------------------------------------------------------------------------------------------
// Server

export interface ContentServer {
  /** The server's address with a trailing slash, e.g. "http://127.0.0.1:41234/". */
  origin: string;
  /** An absolute address for an in-app path such as "/read/JHN/3?translation=BSB". */
  url(path: string): string;
}

function firstLine(child: ChildProcess): Promise<string> {
  return new Promise((resolveLine, reject) => {
    let buffered = "";
    let errors = "";
    const onData = (chunk: Buffer): void => {
      buffered += chunk.toString("utf8");
      const end = buffered.indexOf("\n");
      if (end >= 0) {
        child.stdout?.off("data", onData);
        resolveLine(buffered.slice(0, end).trim());
      }
    };
    child.stdout?.on("data", onData);
    child.stderr?.on("data", (chunk: Buffer) => (errors += chunk.toString("utf8")));
    child.once("error", reject);
    child.once("exit", (code, signal) =>
      reject(new Error(`orlenta-serve ended before printing its address (${code ?? signal}): ${errors}`)),
    );
  });
}

/** Starts orlenta-serve on a free port for a packed table. */
export async function startServer(packFile: string): Promise<ContentServer> {
  requireFile(SERVE_TOOL, "build the native tools first (make native, or ORLENTA_BUILD=<build folder>)");
  const child = spawn(SERVE_TOOL, ["--pack", packFile, "--port", "0"], { stdio: ["ignore", "pipe", "pipe"] });
  children.add(child);
  child.once("exit", () => children.delete(child));
  onClose(() => stopProcess(child));
  const line = await firstLine(child);
  const origin = new URL(line).origin + "/";
  return { origin, url: (path) => new URL(path, origin).href };
}

function stopProcess(child: ChildProcess): Promise<void> {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((done) => {
    child.once("exit", () => done());
    child.kill("SIGTERM");
  });
}

/** Packs a content folder (a committed fixture, say) with the interface and serves it. */
export async function serveContentDir(contentDir: string): Promise<ContentServer> {
  return startServer(packContent(contentDir));
}

/** Packs a fixture tree with the interface (ui/dist unless given) and serves it. */
export async function serveFixture(tree: FixtureTree, interfaceDir?: string): Promise<ContentServer> {
  return startServer(packContent(makeFixtureTree(tree), interfaceDir));
}

/** Packs a fixture tree with an interface built for that tree's release profile and serves it. */
export async function serveFixtureWithProfile(tree: FixtureTree): Promise<ContentServer> {
  const contentDir = makeFixtureTree(tree);
  return startServer(packContent(contentDir, await buildInterfaceForTree(contentDir)));
}

/** Serves the table `make build` packed from the sample tree (never re-packed by the tests). */
export async function serveSample(): Promise<ContentServer> {
  requireFile(SAMPLE_PACK_FILE, "run make build first; the browser tests do not pack the full sample tree");
  return startServer(SAMPLE_PACK_FILE);
}

/** One server and one browser, shared by the tests of a file and closed after them. */
export interface BrowserSession {
  readonly server: ContentServer;
  readonly browser: BrowserContext;
}

export function browserSession(start: () => Promise<ContentServer>): BrowserSession {
  const session = {} as { server: ContentServer; browser: BrowserContext };
  beforeAll(async () => {
    session.server = await start();
    session.browser = await launchBrowser();
  });
  afterAll(closeAll);
  return session;
}

/** The packed sample and one browser for the tests of a file. */
export const sampleSession = (): BrowserSession => browserSession(serveSample);

// ---------------------------------------------------------------------------------------------
// Browser

export interface BrowserOptions {
  /** "blocked": the profile refuses site data, so every storage access throws, as when disabled. */
  storage?: "enabled" | "blocked";
  /** Viewport width in CSS pixels (default 1280; height 900). */
  width?: number;
  height?: number;
  /** Further Chromium switches, e.g. an autoplay policy. */
  args?: readonly string[];
}

/** Launches Chromium with a fresh profile folder; the context closes with closeAll(). */
export async function launchBrowser(options: BrowserOptions = {}): Promise<BrowserContext> {
  requireFile(CHROMIUM_PATH, "install Debian's chromium package (scripts/setup)");
  const profile = makeTempDir("profile");
  if (options.storage === "blocked") {
    mkdirSync(join(profile, "Default"), { recursive: true });
    writeFileSync(
      join(profile, "Default", "Preferences"),
      JSON.stringify({ profile: { default_content_setting_values: { cookies: 2 } } }),
    );
  }
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM_PATH,
    headless: true,
    args: [...CHROMIUM_FLAGS, ...(options.args ?? [])],
    viewport: { width: options.width ?? 1280, height: options.height ?? 900 },
  });
  onClose(() => context.close());
  return context;
}

/** A new page in the context, with its console errors and policy violations recorded. */
export async function openPage(context: BrowserContext): Promise<{ page: Page; problems: PageProblems }> {
  const page = await context.newPage();
  const problems = await watchProblems(page);
  return { page, problems };
}

// ---------------------------------------------------------------------------------------------
// Console errors and policy violations

export interface PageProblems {
  /** Console errors, uncaught exceptions and content-security-policy violations, in order. */
  readonly list: readonly string[];
}

/** Records console errors, uncaught page errors and security-policy violations of a page. */
export async function watchProblems(page: Page): Promise<PageProblems> {
  const list: string[] = [];
  page.on("console", (message) => {
    if (message.type() === "error") list.push(`console: ${message.text()}`);
  });
  page.on("pageerror", (error) => list.push(`page error: ${error.message}`));
  await page.exposeBinding("__orlentaPolicyViolation", (_source, text: string) => {
    list.push(`policy: ${text}`);
  });
  await page.addInitScript(() => {
    document.addEventListener("securitypolicyviolation", (event) => {
      const report = (window as unknown as { __orlentaPolicyViolation(text: string): void }).__orlentaPolicyViolation;
      report(`${event.violatedDirective} blocked ${event.blockedURI || "inline"}`);
    });
  });
  return { list };
}
