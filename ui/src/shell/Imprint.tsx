// The publisher's imprint (every footer) and the publisher panel (the Sources page).
import type { ReactNode } from "react";
import { BRANDING_RELEASE_PATH, PUBLISHER_IMPRINT_CAPTION, PUBLISHER_NAME, PUBLISHER_TAGLINE } from "./publisher";

export function Imprint(): ReactNode {
  return (
    <figure className="imprint">
      <img
        src={`${BRANDING_RELEASE_PATH}calvenor-imprint.png`}
        alt={PUBLISHER_NAME}
        width={3600}
        height={1040}
        loading="lazy"
        decoding="async"
      />
      <figcaption>{PUBLISHER_IMPRINT_CAPTION}</figcaption>
    </figure>
  );
}

export function PublisherPanel(): ReactNode {
  return (
    <section className="publisher-panel" aria-label="Publisher">
      <figure className="imprint imprint-tagline">
        <img
          src={`${BRANDING_RELEASE_PATH}calvenor-imprint-tagline.png`}
          alt={`${PUBLISHER_NAME} — ${PUBLISHER_TAGLINE}`}
          width={3600}
          height={1240}
          loading="lazy"
          decoding="async"
        />
        <figcaption>{PUBLISHER_IMPRINT_CAPTION}</figcaption>
      </figure>
    </section>
  );
}
