// The publisher and its website. The website's address is a deployment setting: set it here.

export const PUBLISHER_NAME = "Calvenor";
export const PUBLISHER_TAGLINE = "A biblical study environment";
export const PUBLISHER_IMPRINT_CAPTION = "Tavelin, publishing as Calvenor";

/** The publisher's website, over HTTPS (deployment setting). */
export const PUBLISHER_WEBSITE = "https://www.calvenor.invalid";

/** Paths of the interface's own origin that belong to the publisher's website. */
export const PUBLISHER_WEBSITE_PATHS = ["/downloads", "/privacy", "/terms", "/support"] as const;

export const BRANDING_RELEASE_PATH = "/branding/calvenor-imprint-v1/";
