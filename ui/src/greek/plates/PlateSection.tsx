// The manuscript evidence of one reviewed unit, placed after the edition summary of its explanation.
// A failure here never takes the explanation down with it.
import { useRef, useState } from "react";
import { EnlargedPlateImage } from "./EnlargedPlateImage";
import { PLATES_NOT_INSTALLED, type Plate, type PlateImage } from "./plateRegistry";
import { witnessLabel } from "./unitPlates";
import { useUnitPlates } from "./useUnitPlates";
import "./plates.css";

export const PLATES_LOADING = "Loading local manuscript evidence…";
export const EXPLANATION_REMAINS = "The reviewed explanation remains available.";

export function PlateSection({ unitId }: { readonly unitId: string }) {
  const state = useUnitPlates(unitId);
  switch (state.status) {
    case "none":
      return null;
    case "not-installed":
      return <p className="plate-status">{PLATES_NOT_INSTALLED}</p>;
    case "loading":
      return <p className="plate-status">{PLATES_LOADING}</p>;
    case "failed":
      return <p className="plate-status" role="alert">{`${state.message} ${EXPLANATION_REMAINS}`}</p>;
    case "loaded":
      return <PlateList plates={state.plates} />;
  }
}

export function PlateList({ plates }: { readonly plates: readonly Plate[] }) {
  return (
    <>
      {plates.map((plate, index) => (
        <PlateView key={index} plate={plate} witness={witnessLabel(index, plates.length)} />
      ))}
    </>
  );
}

function PlateView({ plate, witness }: { readonly plate: Plate; readonly witness: string }) {
  const { manuscript } = plate;
  return (
    <section className="plate" aria-label="Manuscript evidence plate">
      <h4>Manuscript evidence plate</h4>
      <p className="plate-witness">{witness}</p>
      <p className="plate-identity">
        <strong>{`${manuscript.name} (${manuscript.gregoryAland})`}</strong>
        {` · ${manuscript.date} · ${manuscript.shelfmark} · ${manuscript.locator}`}
      </p>
      <div className="plate-gallery">
        {plate.images.map((image, index) => (
          <PlateFigure key={image.asset} plate={plate} image={image} label={`Enlarge ${plate.title}, image ${index + 1} of ${plate.images.length}`} />
        ))}
      </div>
      <p>{plate.caption}</p>
      <dl>
        <dt>What this demonstrates</dt>
        <dd>{plate.demonstrates}</dd>
        <dt>What it cannot establish</dt>
        <dd>{plate.doesNotEstablish}</dd>
      </dl>
      <p className="plate-credit">{plate.credit}</p>
      <p className="plate-reuse">{plate.reuseStatement}</p>
      <p>
        <a href={plate.sourceUrl} target="_blank" rel="noreferrer">
          CSNTM manuscript source
        </a>
        {plate.transcriptionUrl !== undefined && (
          <>
            {" · "}
            <a href={plate.transcriptionUrl} target="_blank" rel="noreferrer">
              Primary transcription
            </a>
          </>
        )}
      </p>
    </section>
  );
}

function PlateFigure({ plate, image, label }: { readonly plate: Plate; readonly image: PlateImage; readonly label: string }) {
  const [open, setOpen] = useState(false);
  const buttonRef = useRef<HTMLButtonElement>(null);
  const close = () => {
    setOpen(false);
    buttonRef.current?.focus();
  };
  return (
    <figure className="plate-figure">
      <button ref={buttonRef} type="button" aria-label={label} onClick={() => setOpen(true)}>
        <img src={image.asset} width={image.width} height={image.height} alt={image.alt} loading="lazy" />
        <span>Enlarge</span>
      </button>
      <figcaption>{`${image.sourceImageName} · CSNTM image ${image.sourceImageId}`}</figcaption>
      {open && <EnlargedPlateImage plate={plate} image={image} onClose={close} />}
    </figure>
  );
}
