// The publisher's imprint (every footer) and the publisher panel (the Sources page).
import type { ReactNode } from "react";
import { BRANDING_RELEASE_PATH, PUBLISHER_IMPRINT_CAPTION, PUBLISHER_NAME, PUBLISHER_TAGLINE } from "./publisher";

interface ImprintFigureProps {
  file: string;
  alt: string;
  height: number;
  className: string;
  /** The image is requested only once this is false. */
  waiting?: boolean;
}

function ImprintFigure({ file, alt, height, className, waiting = false }: ImprintFigureProps): ReactNode {
  return (
    <figure className={className}>
      {!waiting && <img src={BRANDING_RELEASE_PATH + file} alt={alt} width={3600} height={height} loading="lazy" decoding="async" />}
      <figcaption>{PUBLISHER_IMPRINT_CAPTION}</figcaption>
    </figure>
  );
}

/** While `waiting`, the figure stands without its image, so the page's own content is requested and drawn first. */
export function Imprint({ waiting = false }: { waiting?: boolean }): ReactNode {
  return <ImprintFigure file="calvenor-imprint.png" alt={PUBLISHER_NAME} height={1040} className="imprint" waiting={waiting} />;
}

export function PublisherPanel(): ReactNode {
  return (
    <section className="publisher-panel" aria-label="Publisher">
      <ImprintFigure
        file="calvenor-imprint-tagline.png"
        alt={`${PUBLISHER_NAME} — ${PUBLISHER_TAGLINE}`}
        height={1240}
        className="imprint imprint-tagline"
      />
    </section>
  );
}
