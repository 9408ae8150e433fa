// What the reader shows where another view takes over the page but is not part of this build yet.
import type { ReactNode } from "react";
import { AppLink } from "../shell/AppLink";

export function UnavailableView({ title, message }: { title: string; message: string }): ReactNode {
  return (
    <section className="unavailable-view" aria-labelledby="unavailable-title">
      <h1 id="unavailable-title">{title}</h1>
      <p>{message}</p>
      <p>
        <AppLink href="/read/JHN/1?translation=BSB">Open John 1</AppLink>
      </p>
    </section>
  );
}
